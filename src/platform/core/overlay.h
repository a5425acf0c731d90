#pragma once
// Things the platform draws above every scene, such as a simulated advertisement: they
// see taps before the scene does and say whether they took them.
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace hl {

/// One piece of an overlay: a filled rectangle with an optional centred text line.
struct OverlayShape {
    Rect rect;
    Color color;
    std::string text;
    float textSize = 28;
    Color textColor{1, 1, 1, 1};
};

class Overlay {
public:
    virtual ~Overlay() = default;
    /// Called at the start of every frame with that frame's duration, on the main thread.
    virtual void Advance(double seconds) = 0;
    /// Whether a tap at this canvas point is the overlay's (then the scene never sees it).
    virtual bool Covers(Vec2 p) const = 0;
    /// A tap the overlay covers.
    virtual void Tap(Vec2 p) = 0;
    /// What to draw now, in drawing order; empty when nothing is shown.
    virtual std::vector<OverlayShape> Shapes() const = 0;
    /// True while something on it changes by itself (a countdown), so frames keep coming.
    virtual bool IsAnimating() const = 0;
    /// The back key: true when the key is the overlay's (it covers the screen), after
    /// closing what it shows if that can be closed now; false lets the scene have it.
    virtual bool TakeBackKey() { return false; }
};

}  // namespace hl
