#include "tools/solver/session_places.h"

#include <algorithm>

#include "game/inventory/inventory_parts.h"
#include "game/inventory/item_manager.h"
#include "game/navigation/move_manager.h"
#include "tools/solver/lock_state.h"
#include "tools/solver/managers.h"

namespace solver {
namespace {

std::string ViewOfRef(const hl::ObjectRef& ref) { return ref.get() ? ViewOf(*ref.get()) : std::string(); }

}  // namespace

SessionPlaces::SessionPlaces(hl::World& world) {
    auto* m = Manager<MoveManager>(world);
    auto* im = Manager<ItemManager>(world);
    if (!m || !im) return;
    for (hl::ObjectRef MoveManager::*field : {&MoveManager::Handle1_Go, &MoveManager::Handle2_Go, &MoveManager::Book1_Go})
        if (hl::GameObject* o = (m->*field).get(); o && o->image) pictures_.push_back({field, o->image->picture, ViewOf(*o)});
    if (!im->Set_Go.empty()) setPlacesView_ = ViewOfRef(im->Set_Go[0]);
}

void SessionPlaces::Reset(hl::World& world) const {
    auto* m = Manager<MoveManager>(world);
    auto* im = Manager<ItemManager>(world);
    if (!m || !im) return;
    for (const Picture& p : pictures_)
        if (hl::GameObject* o = (m->*p.object).get(); o && o->image && m->wallNo != p.view) o->image->picture = p.picture;
    if (m->wallNo != setPlacesView_ && std::any_of(im->Set_In.begin(), im->Set_In.end(), [](int32_t v) { return v != 0; })) {
        im->ASet_Miss();
        // The balls' slots and the places' pictures follow the set places at every frame
        // tick; a state is taken after one, so they are brought up to date as the tick would.
        inventory::RefreshEraseOverlays(*im);
        inventory::RefreshPuzzlePlaces(*im);
    }
}

}  // namespace solver
