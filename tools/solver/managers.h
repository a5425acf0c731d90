#pragma once
// The game scene's managers, found by their objects, each named for its component's type.
#include "platform/core/world.h"

namespace solver {

/// The manager of type T in the game scene; nullptr when another scene is shown.
template <class T>
T* Manager(hl::World& world) {
    if (world.SceneName() != "GameScene") return nullptr;
    // The managers are roots: looked for there first, as the search asks for them at
    // every tap and the house's thousands of objects come before them.
    for (const auto& root : world.Roots())
        if (root->Name() == T::kTypeName) return root->GetComponent<T>();
    hl::GameObject* o = world.Find(T::kTypeName);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace solver
