/*
 * Runs the inventory's life in the scene: it registers fields and operations, restores the saved
 * state at scene start, then redraws and saves every tick. Operations mostly just change fields;
 * the next tick's refresh steps carry those changes to the slots and the room, and its save step
 * writes the mirrored ones to the store. The selection is separate, since it is not stored and
 * starts at 0. The small shared steps here, such as picking up, clearing the selection and opening
 * the close-up, are what the longer item sequences are built from.
 */
#include "game/inventory/item_manager.h"

#include <string>
#include <utility>

#include "game/inventory/inventory_parts.h"
#include "game/inventory/item_keys.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"
#include "platform/core/world.h"

using namespace inventory;

// The sizes the logic indexes; a scene that sets one of these arrays must give as many.
ItemManager::ItemManager()
    : Panel1_In(3), Panel2_In(3), Coin_In(3), Set_In(6), Item_Kesi(10), about_Item(kCloseUpPictures), Panel1_Go(3),
      Panel1Hiki_Go(3), Panel2_Go(3), Panel2Hiki_Go(3), Kori_Go(3), Coin_Go(3), Coin_Sp1(4), Coin_Sp2(4), Coin_Sp3(4), CoinHiki_Go(3),
      Set_Go(6), Orb_Go(3) {
    // Each slot gets room for its highest icon index plus one, but at least 5. Slot 5 uses icons
    // up to 6 and so gets 7; slot 6 stops at 3, which would give 4, and is raised to 5.
    for (int s = 1; s <= kSlotCount; ++s) (this->*kIconPictures[s - 1]).resize(static_cast<size_t>(IconsNeeded(s)));
}

void ItemManager::Describe(hl::TypeBuilder<ItemManager>& b) {
    for (int n = 1; n <= kItemCount; ++n) b.Field("haveItem" + std::to_string(n), kHaveItem[n - 1]);
    for (auto [name, field] :
         {std::pair{"item_Flame_Set", &I::item_Flame_Set}, {"NoBack_In", &I::NoBack_In},
          {"tanaopen_In", &I::tanaopen_In}, {"tanaopen2_In", &I::tanaopen2_In}, {"key_In", &I::key_In},
          {"key2_In", &I::key2_In}, {"fire_In", &I::fire_In}, {"fire2_In", &I::fire2_In},
          {"water_In", &I::water_In}, {"water2_In", &I::water2_In}, {"yogore_In", &I::yogore_In},
          {"totte_In", &I::totte_In}, {"totte2_In", &I::totte2_In}, {"candle_In", &I::candle_In},
          {"tama_In", &I::tama_In}, {"tama2_In", &I::tama2_In}, {"tama3_In", &I::tama3_In},
          {"tama4_In", &I::tama4_In}, {"tama5_In", &I::tama5_In}, {"tama6_In", &I::tama6_In},
          {"tama7_In", &I::tama7_In}, {"tama8_In", &I::tama8_In}, {"tama9_In", &I::tama9_In},
          {"tama10_In", &I::tama10_In}, {"tama11_In", &I::tama11_In}, {"tama12_In", &I::tama12_In},
          {"tama13_In", &I::tama13_In}, {"tama14_In", &I::tama14_In}, {"tama15_In", &I::tama15_In},
          {"rakugaki_In", &I::rakugaki_In}, {"nezi_In", &I::nezi_In}, {"nezi2_In", &I::nezi2_In},
          {"wine_In", &I::wine_In}, {"penti_In", &I::penti_In}, {"kami_In", &I::kami_In}, {"Orb_In", &I::Orb_In},
          {"Kori_in", &I::Kori_in}})
        b.Field(name, field);
    // State arrays start at their sizes; a scene may set them, but never shorter.
    for (auto [name, field, size] : {std::tuple{"Panel1_In", &I::Panel1_In, 3}, {"Panel2_In", &I::Panel2_In, 3},
                                     {"Coin_In", &I::Coin_In, 3}, {"Set_In", &I::Set_In, 6}})
        b.Field(name, field).minCount = size;

    // OnStart overwrites both links with the objects it finds by name.
    b.Field("conect", &I::conect);
    b.Field("conect2", &I::conect2);
    for (auto [name, field] :
         {std::pair{"ItemGet", &I::ItemGet}, {"Hineri_Oto", &I::Hineri_Oto}, {"push1", &I::push1},
          {"Koruku_Oto", &I::Koruku_Oto}, {"unlock", &I::unlock}, {"yogore_Oto", &I::yogore_Oto},
          {"Enpitu_Oto", &I::Enpitu_Oto}, {"water_Oto", &I::water_Oto}, {"tuti_Oto", &I::tuti_Oto},
          {"wine_Oto", &I::wine_Oto}, {"Ki_Oto", &I::Ki_Oto}, {"Tetu_Oto", &I::Tetu_Oto}, {"fire_Oto", &I::fire_Oto}})
        b.Field(name, field).Required();
    // Either text may be empty. Otherwise OnCreate expects 30 non-empty lines in itemNames and 11
    // in lookNames, for pictures 31 to 41, and reports a programming error on another count.
    b.Field("itemNames", &I::itemNames);
    b.Field("lookNames", &I::lookNames);
    b.Field("About_Item_Name", &I::About_Item_Name);
    b.Field("PickupName_Go", &I::PickupName_Go);
    b.Field("pickupTagShows", &I::pickupTagShows);
    // ShowPickupTag schedules this operation by its name, so the two strings must stay equal.
    b.Op("HidePickupTag", &I::HidePickupTag);
    b.Finds<MoveManager>().Finds<ButtonPassManager>();
    b.NeedsSoundPlayer();
    b.Op("All", &I::All);

    DescribeSlots(b);
    DescribePickups(b);
    DescribeCloseUp(b);
    DescribeItemUse(b);
    DescribeRoomState(b);
    DescribePuzzles(b);
}

void ItemManager::OnStart() {
    // Has to come before the first save in OnTick, which would otherwise write the fields'
    // starting zeros over the stored progress.
    progress::Restore(world().Store(), ItemReadKeys(), *this);
    SetSelection(0);
    audio = gameObject().GetSoundPlayer();
    conect = world().Find("MoveManager");
    conect2 = world().Find("ButtonPassManager");
}

void ItemManager::OnTick() {
    Flame_Display();
    RefreshEraseOverlays(*this);
    RefreshSlotIcons(*this);
    RefreshItemsInPlace(*this);
    RefreshStateObjects(*this);
    // Saves whatever the fields hold at this point, so a flag changed by an operation, or cleared
    // by All, reaches the store on the following tick without the operation saving it.
    progress::Save(world().Store(), ItemWriteKeys(), *this);
    RefreshPuzzlePlaces(*this);
}

// Returns a reference so that callers can write the state as well as read it. n is not checked and
// must be 1 to 30.
int32_t& ItemManager::HaveItem(int n) { return this->*kHaveItem[n - 1]; }

void ItemManager::PickUp(int n) {
    // The state stays 1 after an item is used, so a used item cannot be picked up again and
    // neither the sound nor the tag repeats.
    if (HaveItem(n) != 0) return;
    HaveItem(n) = 1;
    audio.PlayOneShot(ItemGet);
    ShowPickupTag(n);
}

void ItemManager::ClearSelection() {
    SetSelection(0);
    // Moves the frame at once instead of leaving it over the old slot until the next tick.
    Flame_Display();
}

// k must be 0 to 41, the range of about_Item. Picture and name both follow from k: 1 to 30 use the
// item's own name, while 33 takes the third line of lookNames (33 - 31 = index 2).
void ItemManager::OpenCloseUp(int k) {
    Item_Panel->SetLocalPosition({0, 40, 0});
    About_Item_Modori->SetActive(true);
    ShowPicture(About_Item, about_Item[k]);
    ShowCloseUpName(k);
}

MoveManager& ItemManager::Mover() const { return *conect->GetComponent<MoveManager>(); }

// The fields saved under the 71 keys are exactly the ones the reset clears; coins, sets,
// the selection and NoBack_In are not among them.
void ItemManager::All() {
    // In gives access to the field or vector element behind the key, so the six panel entries are
    // cleared by the same loop as the plain fields.
    for (const auto& key : ItemReadKeys()) key.In(*this) = 0;
}
