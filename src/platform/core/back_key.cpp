#include "platform/core/back_key.h"

#include <set>

#include "platform/core/component_lookup.h"
#include "platform/core/reach.h"
#include "platform/core/world.h"

namespace hl {
namespace {

// Every control some BackKey component of the scene lists.
std::set<const GameObject*> CloseControls(const World& world) {
    std::set<const GameObject*> out;
    for (const BackKey* key : FindComponents<BackKey>(world))
        for (const ObjectRef& r : key->closes) out.insert(r.get());
    out.erase(nullptr);
    return out;
}

// Taps `item` where a finger would, if a finger can reach it.
void TapIfReachable(World& world, const std::vector<LayoutItem>& items, const LayoutItem& item) {
    if (Reach reach = ReachOf(world, items, item); reach.Reached()) world.QueueTap(reach.point);
}

}  // namespace

void BackKey::Describe(TypeBuilder<BackKey>& b) { b.Field("closes", &BackKey::closes); }

void PressBackKey(World& world) {
    const auto& overlays = world.Overlays();
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
        if ((*it)->TakeBackKey()) return;
    auto items = world.Layout();
    auto closes = CloseControls(world);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!closes.count(it->object) || TouchArea(*it).Empty()) continue;
        // Something is open: the key closes it or, while its close is covered, does nothing.
        TapIfReachable(world, items, *it);
        return;
    }
    if (world.BackControl().empty()) return;
    for (const auto& item : items)
        if (item.object->Name() == world.BackControl()) return TapIfReachable(world, items, item);
}

}  // namespace hl
