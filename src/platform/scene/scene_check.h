#pragma once
// What a player can do with a loaded scene: which operations its controls bind, and which
// of its shown controls a finger can reach. The shipped-scene check runs on these, and so
// can anything that walks the game as a player would.
#include <set>
#include <string>
#include <vector>

#include "platform/core/reach.h"
#include "platform/core/world.h"

namespace hl {

/// The smallest side a control a player must reach may have, in canvas units.
inline constexpr float kMinControlSide = 80;

/// Every operation a tap control under `roots` binds, as "Type.Operation".
std::set<std::string> BoundOperations(const std::vector<std::shared_ptr<GameObject>>& roots);

/// Every operation of every registered type, as "Type.Operation".
std::set<std::string> AllOperations(const ComponentRegistry& registry);

/// How one shown control can be reached as the world stands now.
struct ControlReach {
    const GameObject* object = nullptr;
    Rect rect;                ///< its rect on the canvas
    Rect visible;             ///< the part inside every mask above it
    bool wideEnough = false;  ///< both sides at least kMinControlSide
    bool inside = false;      ///< its rect lies within the area it is meant to be seen in
    bool tried = false;       ///< part of it shows within that area, so a finger was tried on it
    Reach tap;                ///< how a finger fares on it (hl::ReachOf), when tried

    bool Reachable() const { return wideEnough && inside && tried && tap.Reached(); }
    /// Empty when reachable; otherwise what is wrong, in words.
    std::string Problem() const;
};

/// Every shown, enabled, bound control under `within` (or in the whole scene when null),
/// judged against `area`, the canvas rect it is meant to be seen in. One wholly outside
/// `area` is not tried (the hit tests are the costly part).
std::vector<ControlReach> ReachOfControls(const World& world, const GameObject* within, Rect area);

}  // namespace hl
