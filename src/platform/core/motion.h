#pragma once
// Ambient motion: decoration that moves by itself in a short loop (a flame that breathes,
// a light that twinkles, snow that falls), written as data in the scene files. A `Motion`
// changes only how its own object's image (and text) is drawn: the picture (a frame
// cycle), the place (a sway, or a fall that starts again from the top), the size (about
// the centre or the bottom edge) and the opacity. Children are drawn where they stand.
//
//   - name: FireFlames
//     image: pictures/house/fire_0.svg          # the still picture, shown with motion off
//     components:
//       Motion: {period: 2.4, frames: "pictures/house/fire_{0..3}.svg", scale: 0.03, pivot: bottom}
//
// Nothing of it is state. Its pose is worked out from the world's time as the frame is
// drawn (PoseAt); its fields never change, so snapshots leave it out (DrawingOnly); it
// schedules no call, so it keeps no world busy or unsettled; and a tap meets the object
// where it stands, not where it is drawn. The drawing layer poses every object that
// carries one unless World::ReducedMotion() says motion is off.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/geometry.h"
#include "platform/core/picture.h"

namespace hl {

/// Motion moves in steps this long: at most 20 changes a second to draw, and a window
/// that sleeps wakes only for the next one (SecondsToMotionStep).
inline constexpr double kMotionStep = 1.0 / 20;

/// How an object is drawn at one moment of its motion, against where it stands.
struct MotionPose {
    PictureRef picture = nullptr;  ///< the frame drawn in place of the image's picture; null: its own
    Vec2 offset;                   ///< canvas units, y up, before the scales above the object
    float scale = 1;               ///< its size times this
    bool fromBottom = false;       ///< it grows from its bottom edge (else from its centre)
    float opacity = 1;             ///< its opacity times this

    /// `rect` (the object's drawn rect, under `parentScale`) moved and sized so.
    Rect Apply(const Rect& rect, float parentScale) const;
};

class Motion : public Component {
public:
    static constexpr const char* kTypeName = "Motion";
    static void Describe(TypeBuilder<Motion>& b);

    /// Seconds of one loop, 2 to 4: every track starts again after it. Required.
    float period = 3;
    /// Where in its loop it is at time 0, as a share of the loop (0 to 1): neighbours with
    /// other phases do not move in step.
    float phase = 0;
    /// A frame cycle: each picture shows for an equal share of the loop, in order (a
    /// picture may come more than once). Empty: the image's own picture throughout.
    std::vector<PictureRef> frames;
    /// Sway: it goes this far right (canvas units, -24 to 24) and back, and the other way.
    float dx = 0;
    /// Sway up (canvas units, -24 to 24) and back down.
    float dy = 0;
    /// Fall: it slides this far down over each loop (canvas units, 0 to 2,560), then starts
    /// again where it stands. A picture that repeats every `fall` units, inside a mask,
    /// falls without a seam.
    float fall = 0;
    /// Breathing: it grows by this share of its size and back (0 to 0.25).
    float scale = 0;
    /// Twinkle: its opacity dips by this much and back (0 to 1).
    float fade = 0;
    /// What it grows from: "centre" or "bottom" (a flame grows from its wick).
    std::string pivot = "centre";

    /// How it is drawn at world time `seconds` (taken in whole kMotionStep steps).
    MotionPose PoseAt(double seconds) const;
    /// The rule its fields keep together: what is wrong in words, or empty.
    std::string Problem() const;
};

/// Seconds from world time `now` until motion takes its next step (above 0).
double SecondsToMotionStep(double now);

}  // namespace hl
