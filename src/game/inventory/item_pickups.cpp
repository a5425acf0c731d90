// Picking items up: the thirty pickups, the items lying in the room, and the three
// pickups that take another item (the knife, the key blade, the fishing hook).
#include <string>

#include "game/inventory/inventory_parts.h"
#include "game/navigation/move_manager.h"

namespace inventory {
namespace {

// One room object whose visibility follows one item's state. Several rows may name the same item,
// for its other views or for what is left behind.
struct InPlaceRow {
    const char* name;
    hl::ObjectRef I::*object;
    int item;
    bool shownWhenHeld;  ///< the object appears once the item is held (the knife's place, the cut ribbon)
};

// Serves both the field registration and the per-tick refresh, so a further object needs its class
// member and one row here.
constexpr InPlaceRow kInPlace[] = {
    {"Item1_Ari", &I::Item1_Ari, 1, false},
    {"Item2_Ari", &I::Item2_Ari, 2, false},
    {"Item3_Ari", &I::Item3_Ari, 3, false},
    {"Item4_Ari", &I::Item4_Ari, 4, false},
    {"Item5_Ari", &I::Item5_Ari, 5, false},
    {"Item6_Ari", &I::Item6_Ari, 6, false},
    {"Item7_Ari", &I::Item7_Ari, 7, false},
    {"Item8_Ari", &I::Item8_Ari, 8, false},
    {"Item9_Ari", &I::Item9_Ari, 9, false},
    {"Item9_Ari2", &I::Item9_Ari2, 9, false},
    {"Item10_Ari", &I::Item10_Ari, 10, false},
    {"Item11_Ari", &I::Item11_Ari, 11, false},
    {"Item12_Ari", &I::Item12_Ari, 12, false},
    {"Item12_Ari2", &I::Item12_Ari2, 12, false},
    {"Item12_Ari3", &I::Item12_Ari3, 12, false},
    {"Item13_Ari", &I::Item13_Ari, 13, false},
    {"Item13_Ari2", &I::Item13_Ari2, 13, false},
    {"Item13_Ari3", &I::Item13_Ari3, 13, false},
    {"Item13_Ari4", &I::Item13_Ari4, 13, false},
    {"Item14_Ari", &I::Item14_Ari, 14, false},
    {"Item15_Ari", &I::Item15_Ari, 15, false},
    {"Item15_Ari2", &I::Item15_Ari2, 15, false},
    {"Item15_Ari3", &I::Item15_Ari3, 15, false},
    {"Item16_Ari", &I::Item16_Ari, 16, false},
    {"Item17_Ari", &I::Item17_Ari, 17, false},
    {"Item17_Ari2", &I::Item17_Ari2, 17, false},
    {"Item17_Ari3", &I::Item17_Ari3, 17, false},
    {"Item17_Ari4", &I::Item17_Ari4, 17, false},
    {"Item18_Ari", &I::Item18_Ari, 18, false},
    {"Item18_Ari2", &I::Item18_Ari2, 18, false},
    {"Item18_Ari3", &I::Item18_Ari3, 18, false},
    {"Item19_Ari", &I::Item19_Ari, 19, false},
    {"Item19_Ari2", &I::Item19_Ari2, 19, false},
    {"Item20_Ari", &I::Item20_Ari, 20, false},
    {"Item21_Ari", &I::Item21_Ari, 21, false},
    {"Item21_Ari2", &I::Item21_Ari2, 21, false},
    {"Item21_Ari3", &I::Item21_Ari3, 21, false},
    {"Item22_Ari", &I::Item22_Ari, 22, false},
    {"Item23_Ari", &I::Item23_Ari, 23, false},
    {"Item24_Ari", &I::Item24_Ari, 24, false},
    {"Item25_Ari", &I::Item25_Ari, 25, false},
    {"Item26_Ari", &I::Item26_Ari, 26, true},
    {"Item26_Ari2", &I::Item26_Ari2, 26, true},
    {"Item27_Ari", &I::Item27_Ari, 27, false},
    {"Item27_Ari2", &I::Item27_Ari2, 27, true},
    {"Item27_Ari3", &I::Item27_Ari3, 27, false},
    {"Item27_Ari4", &I::Item27_Ari4, 27, true},
    {"Item28_Ari", &I::Item28_Ari, 28, false},
    {"Item28_Ari2", &I::Item28_Ari2, 28, false},
    {"Item28_Ari3", &I::Item28_Ari3, 28, false},
    {"Item29_Ari", &I::Item29_Ari, 29, false},
    {"Item30_Ari", &I::Item30_Ari, 30, false},
    {"Item30_Ari2", &I::Item30_Ari2, 30, false},
    {"Item30_Ari3", &I::Item30_Ari3, 30, false},
};

}  // namespace

void RefreshItemsInPlace(I& im) {
    // Shows the object when "held" equals the row's flag. With item 27 held, Item27_Ari (false) is
    // hidden and Item27_Ari2 (true) is shown; before that it is the other way round.
    for (const InPlaceRow& row : kInPlace) Show(im.*row.object, (im.HaveItem(row.item) == 1) == row.shownWhenHeld);
}

void DescribePickups(hl::TypeBuilder<I>& b) {
    for (const InPlaceRow& row : kInPlace) b.Field(row.name, row.object).Required();
    b.Field("Hikaki_Go", &I::Hikaki_Go).Required();
    // Item 27 is left out because its pickup has conditions and is registered separately below.
    // The lambda captures n by value, since it runs long after the loop has ended.
    for (int n = 1; n <= kItemCount; ++n)
        if (n != 27) b.Op("Push_Item" + std::to_string(n) + "Get", [n](I& im) { im.PickUp(n); });
    b.Op("Push_Item27Get", &I::Push_Item27Get);
    b.Op("ANaihuGet_ari", &I::ANaihuGet_ari).Op("NAIHUGET", &I::NAIHUGET);
    b.Op("AKagiGet_ari", &I::AKagiGet_ari).Op("KAGIGET", &I::KAGIGET);
}

}  // namespace inventory

void ItemManager::ANaihuGet_ari() {
    // Slot 5 also holds item 5, so the selection alone does not prove that item 15 was found. The
    // selection is tested last, so it is counted as read only when the outcome really depends on
    // it.
    if (haveItem26 != 0 || haveItem15 != 1 || SelectedSlot() != 5) return;
    audio.PlayOneShot(Hineri_Oto);
    // Item 26 is not held until NAIHUGET runs, so its own test cannot stop a second tap yet; with
    // the selection at 0 the slot test does.
    ClearSelection();
    // This is MoveManager's flag, not the inventory's field of the same name. It stays 1 for the
    // one-second wait, and NAIHUGET must set it back.
    Mover().NoBack_In = 1;
    Invoke("NAIHUGET", 1.0);
}

void ItemManager::NAIHUGET() {
    // Setting the state is enough to make Item26_Ari and Item26_Ari2 appear, as the next tick
    // shows both once the item is held.
    PickUp(26);
    Mover().NoBack_In = 0;
    OpenCloseUp(26);
}

void ItemManager::AKagiGet_ari() {
    // No item state is checked beside the slot, so whichever stage slot 2 holds will do.
    if (haveItem3 != 0 || SelectedSlot() != 2) return;
    Hikaki_Go->SetActive(true);
    ClearSelection();
    Mover().NoBack_In = 1;
    Invoke("KAGIGET", 2.0);
}

void ItemManager::KAGIGET() {
    PickUp(3);
    Mover().NoBack_In = 0;
    // Hikaki_Go is not in the in-place table, so no tick hides it and the sequence has to do so
    // itself.
    Hikaki_Go->SetActive(false);
    OpenCloseUp(3);
}

// Takes effect at once, with no delayed second step. It needs item 26 held and its slot, 6,
// selected.
void ItemManager::Push_Item27Get() {
    if (haveItem27 != 0 || haveItem26 != 1 || SelectedSlot() != 6) return;
    // Sets the state directly instead of through PickUp, so no pickup tag appears over the slot;
    // the close-up opened below shows the name. The next tick swaps the tied ribbon for the cut
    // one.
    haveItem27 = 1;
    audio.PlayOneShot(ItemGet);
    audio.PlayOneShot(push1);
    ClearSelection();
    OpenCloseUp(27);
}
