#pragma once
// Whether a tap can reach an object now, and at which canvas point: the one rule a
// finger follows, asked by the back key, scripts, the scene check, the hotspot outline,
// the solver and the monkey alike (docs/engine.md, "What a player can reach").
//
// A finger reaches an object when part of it is on screen (its rect inside every mask
// above it, within the canvas: its touch area) and the hit test at some point of that
// part meets it. The points tried, in order: the centre of the touch area, then a 5 x 5
// grid over it, row by row from its bottom left; the tap lands on the first that meets
// it. An overlay (an ad) takes every tap it covers, so a point under one meets nothing of
// the scene. A tap that reaches an object with an enabled tap control runs the control's
// operations; on anything else it is swallowed (TakesTaps tells the controls it runs).
//
//     const auto layout = world.Layout();          // once a frame, for many controls
//     for (const LayoutItem& item : layout)
//         if (TakesTaps(*item.object))
//             if (Reach r = ReachOf(world, layout, item); r.Reached()) world.QueueTap(r.point);
//
//     Reach r = ReachOf(world, *world.Find("Door"));   // one object: lays the world out
//     if (!r.Reached()) log(r.Why());                   // "taken by Cover"
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace hl {

/// Why a tap cannot reach an object.
enum class Miss : uint8_t {
    None,       ///< it is reached
    Hidden,     ///< it or one of its parents is inactive
    OffScreen,  ///< nothing of it shows on the canvas (outside it, or masked away)
    NoTaps,     ///< nothing takes a tap at its centre (no picture or control there, or it lets taps through)
    Overlay,    ///< an overlay (an ad) takes the tap at its centre
    Taken,      ///< another object takes the tap at its centre (`takenBy`)
};

/// How a tap fares on one object as the world stands.
struct Reach {
    Miss miss = Miss::None;
    Vec2 point;                           ///< where the tap lands on it; set only when reached
    const GameObject* takenBy = nullptr;  ///< with Miss::Taken: what takes a tap at its centre
    bool Reached() const { return miss == Miss::None; }
    /// Empty when reached; otherwise why not: "it is hidden", "it is not on screen", "it
    /// does not take taps", "taken by an overlay", "taken by NAME".
    std::string Why() const;
};

/// True when `o` has a tap control that is enabled and bound to at least one operation,
/// so a tap that reaches it runs something. Cheap: callers that want the controls a tap
/// can run filter on it before the hit tests.
bool TakesTaps(const GameObject& o);

/// The part of a laid-out object a finger can touch: its visible rect within the canvas.
Rect TouchArea(const LayoutItem& item);

/// Whether a tap reaches `item`'s object, and where. `layout` is this frame's
/// World::Layout() and holds `item`; callers that judge many objects lay the world out
/// once and pass it.
Reach ReachOf(const World& world, const std::vector<LayoutItem>& layout, const LayoutItem& item);

/// The same for one object, shown or not, laying the world out.
Reach ReachOf(const World& world, const GameObject& object);

}  // namespace hl
