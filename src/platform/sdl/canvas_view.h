#pragma once
// The canvas (720 x 1280 units, origin centre, y up) fitted into a target of any pixel
// size, letterboxed. Drawing and taps go through the same transform.
#include <optional>

#include "platform/core/geometry.h"

namespace hl::sdl {

/// A rectangle in target pixels, top-left origin, y down.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
};

class CanvasView {
public:
    CanvasView() = default;
    /// Fits the canvas into a target of `pixelWidth` x `pixelHeight` pixels.
    CanvasView(int pixelWidth, int pixelHeight);

    /// Target pixels per canvas unit.
    float Scale() const { return scale_; }
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    /// The part of the target the canvas covers (the rest is letterbox).
    PixelRect CanvasPixels() const;

    PixelRect ToPixels(const Rect& canvasRect) const;
    /// The canvas point under a target pixel; nullopt in the letterbox.
    std::optional<Vec2> ToCanvas(float px, float py) const;

private:
    int pixelWidth_ = 0, pixelHeight_ = 0;
    float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace hl::sdl
