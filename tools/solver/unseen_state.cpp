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

bool FrameTapComesBack(hl::World& world, int slot) {
    ItemManager* im = Items(world);
    if (!im || im->About_Item_Modori->ActiveSelf() || im->NoBack_In != 0) return false;
    const int k = im->CloseUpPicture(slot);
    return k >= 0 && static_cast<size_t>(k) < im->about_Item.size() &&
           !inventory::CloseUpPictureActs(*im, im->about_Item[static_cast<size_t>(k)]);
}

bool PictureTapDoesNothing(hl::World& world, int slot) {
    ItemManager* im = Items(world);
    return im && !inventory::CloseUpTapRuns(*im, slot);
}

UnseenState::UnseenState(hl::World& world) {
    ItemManager* im = Items(world);
    if (!im) return;
    tagText_ = TextOf(im->PickupName_Go);
    labelText_ = TextOf(im->About_Item_Name);
    if (hl::GameObject* tag = im->PickupName_Go.get()) tagPosition_ = tag->LocalPosition();
    coins_ = im->Coin_In;
    if (auto* m = Manager<MoveManager>(world); m && m->DoorMove_Go && m->DoorMove_Go->image)
        doorPicture_ = m->DoorMove_Go->image->picture;
    if (hl::GameObject* shown = im->About_Item.get(); shown && shown->image) restPicture_ = shown->image->picture;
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
    if (hl::GameObject* shown = im->About_Item.get(); shown && shown->image) {
        // Open on a picture no tap on it can act on, the close-up only covers the view: it
        // is closed as its own return does.
        if (im->About_Item_Modori->ActiveSelf() && im->NoBack_In == 0 &&
            !inventory::CloseUpPictureActs(*im, shown->image->picture))
            im->Push_About_Item_End();
        // Closed, its picture is never seen or tapped again: every way to open it shows a
        // picture of its own (the frame, which only a selected slot puts on the canvas,
        // shows that slot's; a use or a pickup shows its own).
        if (!im->About_Item_Modori->ActiveSelf()) shown->image->picture = restPicture_;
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
