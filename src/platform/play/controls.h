#pragma once
// What a finger can tap now, found through the real hit test, and tapping it.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace hl::play {

/// The canvas a player sees.
Rect VisibleCanvas();

/// A control a tap can reach as the world stands now.
struct Control {
    /// Stable name: the object's path of names from its root ("House/MAE/Door"); a
    /// second object of the same path gets "#2", and so on, in drawing order.
    std::string id;
    const GameObject* object = nullptr;
    Vec2 point;  ///< where a tap runs it: its visible centre, or else a point of its area that wins the hit test
    std::vector<std::string> operations;  ///< what it runs, as "Type.Operation", in binding order
};

/// Every reachable control in drawing order: shown, enabled, bound to an operation, with
/// part of its visible rect on the canvas, and winning the hit test at its visible centre
/// or, failing that, at some point of a 5 x 5 grid over its visible area. With `among`,
/// only the controls it accepts are tried (the hit tests are the costly part).
std::vector<Control> ReachableControls(const World& world, const std::function<bool(const GameObject&)>& among = {});

/// Where a finger tapping `target` lands: the centre of its visible part of the canvas.
/// Returns an empty string and sets `point` when the hit test there meets `target`;
/// otherwise why it cannot be tapped ("it is hidden", "it is not on screen", "taken by
/// an overlay", "it does not take taps", "taken by NAME").
std::string AimAt(const World& world, const GameObject& target, Vec2& point);

}  // namespace hl::play
