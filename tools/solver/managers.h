#pragma once
// The game scene's managers, each the one component of its type there.
#include "platform/core/component_lookup.h"

namespace solver {

/// The manager of type T in the game scene; nullptr when another scene is shown.
template <class T>
T* Manager(hl::World& world) {
    return world.SceneName() == "GameScene" ? hl::FindComponent<T>(world) : nullptr;
}

}  // namespace solver
