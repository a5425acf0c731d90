#pragma once
// What a finger can tap now, and where, as the engine's one rule of reach says
// (platform/core/reach.h), in the shapes the play library's users want.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace hl::play {

/// A control a tap can reach as the world stands now.
struct Control {
    /// Stable name: the object's path of names from its root ("House/MAE/Door"); a
    /// second object of the same path gets "#2", and so on, in drawing order.
    std::string id;
    const GameObject* object = nullptr;
    Vec2 point;  ///< where a tap runs it (hl::ReachOf)
    Rect area;   ///< the part of it a finger can touch, canvas units (hl::TouchArea): what a glow or a focus ring marks
    std::vector<std::string> operations;  ///< what it runs, as "Type.Operation", in binding order
};

/// Every control a tap reaches now (hl::ReachOf), in drawing order, on one layout of the
/// world. With `among`, only the controls it accepts are tried (the hit tests are the
/// costly part).
std::vector<Control> ReachableControls(const World& world, const std::function<bool(const GameObject&)>& among = {});

/// Where a finger tapping `target` lands (hl::ReachOf). Returns an empty string and sets
/// `point` when a tap reaches it; otherwise why it cannot be tapped ("it is hidden", "it
/// is not on screen", "it does not take taps", "taken by an overlay", "taken by NAME").
std::string AimAt(const World& world, const GameObject& target, Vec2& point);

}  // namespace hl::play
