#pragma once
// Finding components by type anywhere in a world, shown or hidden, in tree order (roots in
// order, an object's components before its children's): the one walk behind "the
// MoveManager of this scene", a script's `expect MoveManager.wallNo`, the back key's
// close controls and the tools' managers.
//
//   if (auto* m = hl::FindComponent<MoveManager>(world)) ...        // by C++ type
//   hl::Component* c = hl::FindComponent(world, "MoveManager");      // by registered name
//   for (BackKey* key : hl::FindComponents<BackKey>(world)) ...      // every one
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/world.h"

namespace hl {

/// Calls `visit(component)` on each component of `world` in tree order until it returns
/// true; returns whether one did.
template <class Visit>
bool VisitComponents(const World& world, Visit&& visit) {
    auto walk = [&](auto& self, const GameObject& o) -> bool {
        for (const auto& c : o.Components())
            if (visit(*c)) return true;
        for (const auto& child : o.Children())
            if (self(self, *child)) return true;
        return false;
    };
    for (const auto& root : world.Roots())
        if (walk(walk, *root)) return true;
    return false;
}

/// The first component `matches` accepts in tree order, remembered (per thread) under
/// `key` until the world's tree changes (World::TreeVersion), so a tool that asks at every
/// tap walks the tree once. `matches` must depend on the component alone.
Component* FirstComponent(const World& world, std::type_index key, bool (*matches)(Component&));

/// The first component of type T (or derived from it) in tree order; nullptr when none.
template <class T>
T* FindComponent(const World& world) {
    auto isT = [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; };
    return dynamic_cast<T*>(FirstComponent(world, typeid(T), isT));
}

/// The first component whose registered type name is `typeName`; nullptr when none.
Component* FindComponent(const World& world, std::string_view typeName);

/// Every component of type T (or derived from it), in tree order.
template <class T>
std::vector<T*> FindComponents(const World& world) {
    std::vector<T*> all;
    VisitComponents(world, [&](Component& c) {
        if (auto* t = dynamic_cast<T*>(&c)) all.push_back(t);
        return false;
    });
    return all;
}

}  // namespace hl
