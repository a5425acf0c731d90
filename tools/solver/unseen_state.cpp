#include "tools/solver/unseen_state.h"

#include "game/inventory/inventory_parts.h"
#include "game/inventory/item_manager.h"
#include "game/navigation/move_manager.h"
#include "tools/solver/managers.h"

namespace solver {
namespace {

ItemManager* Items(hl::World& world) { return Manager<ItemManager>(world); }

std::string TextOf(const hl::ObjectRef& ref) {
    hl::GameObject* o = ref.get();
    return o && o->text ? o->text->text : std::string();
}

void SetText(const hl::ObjectRef& ref, const std::string& text) {
    if (hl::GameObject* o = ref.get(); o && o->text) o->text->text = text;
}

}  // namespace

UnseenState::UnseenState(hl::World& world) {
    ItemManager* im = Items(world);
    if (!im) return;
    tagText_ = TextOf(im->PickupName_Go);
    labelText_ = TextOf(im->About_Item_Name);
    if (hl::GameObject* tag = im->PickupName_Go.get()) tagPosition_ = tag->LocalPosition();
    coins_ = im->Coin_In;
    if (auto* m = Manager<MoveManager>(world); m && m->DoorMove_Go && m->DoorMove_Go->image)
        doorPicture_ = m->DoorMove_Go->image->picture;
    if (hl::GameObject* shown = im->About_Item.get(); shown && shown->image &&
        !inventory::CloseUpPictureActs(*im, shown->image->picture))
        lookOnly_ = shown->image->picture;
}

void UnseenState::Reset(hl::World& world) const {
    ItemManager* im = Items(world);
    if (!im) return;
    if (hl::GameObject* tag = im->PickupName_Go.get(); tag && !tag->IsShown()) {
        SetText(im->PickupName_Go, tagText_);
        tag->SetLocalPosition(tagPosition_);
    }
    // No rule reads an object's text (the rules only write the tag's and the label's), so
    // the close-up's label only shows, open or closed.
    SetText(im->About_Item_Name, labelText_);
    // A close-up picture no change row names only looks, open or closed (a tap on it does
    // nothing), so one such picture stands for all of them; and a close-up open on one
    // only covers the view: it is closed as its own return does.
    if (hl::GameObject* shown = im->About_Item.get();
        shown && shown->image && !inventory::CloseUpPictureActs(*im, shown->image->picture)) {
        if (lookOnly_) shown->image->picture = lookOnly_;
        if (im->About_Item_Modori->ActiveSelf() && im->NoBack_In == 0) im->Push_About_Item_End();
    }
    // The garden door's leaf stays as its passage last swung it; no rule reads it (the
    // passage's steps only show pictures), and a state is taken after the steps are done.
    if (auto* m = Manager<MoveManager>(world); m && m->DoorMove_Go && m->DoorMove_Go->image)
        m->DoorMove_Go->image->picture = doorPicture_;
    // The coin pictures follow Coin_In at every frame tick; a state is taken after one, so
    // they are set here as the tick would.
    if (im->Coin_In != coins_) {
        im->Coin_In = coins_;
        inventory::RefreshPuzzlePlaces(*im);
    }
}

}  // namespace solver
