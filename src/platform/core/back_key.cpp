#include "platform/core/back_key.h"

#include <set>

#include "platform/core/component_lookup.h"
#include "platform/core/layout.h"
#include "platform/core/world.h"

namespace hl {
namespace {

const Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

// The part of `item` a player sees; empty when it is off screen.
Rect OnScreen(const LayoutItem& item) { return item.Visible().Intersect(kCanvas); }

// Every control some BackKey component of the scene lists.
std::set<const GameObject*> CloseControls(const World& world) {
    std::set<const GameObject*> out;
    for (const BackKey* key : FindComponents<BackKey>(world))
        for (const ObjectRef& r : key->closes) out.insert(r.get());
    out.erase(nullptr);
    return out;
}

// Taps the centre of what the player sees of `item`, if a finger there would reach it.
void TapIfReachable(World& world, const LayoutItem& item) {
    Rect spot = OnScreen(item);
    if (spot.Empty() || world.HitTest({spot.cx, spot.cy}).object != item.object) return;
    world.QueueTap({spot.cx, spot.cy});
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
        if (!closes.count(it->object) || OnScreen(*it).Empty()) continue;
        // Something is open: the key closes it or, while its close is covered, does nothing.
        TapIfReachable(world, *it);
        return;
    }
    if (world.BackControl().empty()) return;
    for (const auto& item : items)
        if (item.object->Name() == world.BackControl()) return TapIfReachable(world, item);
}

}  // namespace hl
