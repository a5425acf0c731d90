// The coin places (pictures only), the set places (two of them open lock 11) and the orb
// that the winding key sets moving, through which item 11 is taken.
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "game/inventory/inventory_parts.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"

namespace inventory {
namespace {

/// The coin places, each with its pictures by content.
constexpr int kCoinPlaces = 3;
// Indexed by place, so place 0 draws from Coin_Sp1. Entry 0 of each list is drawn for an empty
// place and entries 1 to 3 for the coin codes; the assert below keeps the table as long as
// kCoinPlaces.
constexpr std::vector<hl::PictureRef> I::* kCoinPictures[] = {&I::Coin_Sp1, &I::Coin_Sp2, &I::Coin_Sp3};
static_assert(std::size(kCoinPictures) == kCoinPlaces);

/// The coin code a selected slot lays down: slot 1 gives 1, slot 2 gives 2, slot 4 gives 3; 0: none.
int CoinCode(int slot) { return slot == 1 ? 1 : slot == 2 ? 2 : slot == 4 ? 3 : 0; }

}  // namespace

// Draws the puzzle places from their fields and changes none of those fields. A set place looks
// the same whether it holds 1 or 2, since only non-zero is tested.
void RefreshPuzzlePlaces(I& im) {
    for (int k = 0; k < 6; ++k) Show(im.Set_Go[k], im.Set_In[k] != 0);
    for (int k = 0; k < kCoinPlaces; ++k) {
        int32_t content = im.Coin_In[k];
        // Content indexes a list registered with at least four pictures; a value outside 0 to 3
        // leaves the last pictures standing.
        if (content < 0 || content > 3) continue;
        ShowPicture(im.Coin_Go[k], (im.*kCoinPictures[k])[content]);
        ShowPicture(im.CoinHiki_Go[k], (im.*kCoinPictures[k])[content]);
    }
    // Each of the two items shows with its companion only while the orb has been placed and that
    // item's own flag is still 0.
    bool orb = im.Orb_In == 1;
    Show(im.OrbItem1, orb && im.haveItem11 == 0);
    Show(im.OrbItem1Hiki, orb && im.haveItem11 == 0);
    Show(im.OrbItem2, orb && im.haveItem20 == 0);
    Show(im.OrbItem2Hiki, orb && im.haveItem20 == 0);
}

// The minimum sizes match the highest index the code uses: four pictures per coin place for
// contents 0 to 3, six set places, three orb stages.
void DescribePuzzles(hl::TypeBuilder<I>& b) {
    b.Field("Coin_Go", &I::Coin_Go).AtLeast(kCoinPlaces);
    b.Field("CoinHiki_Go", &I::CoinHiki_Go).AtLeast(kCoinPlaces);
    for (int k = 0; k < kCoinPlaces; ++k) b.Field("Coin_Sp" + std::to_string(k + 1), kCoinPictures[k]).AtLeast(4);
    b.Field("Set_Go", &I::Set_Go).AtLeast(6);
    b.Field("Orb_Go", &I::Orb_Go).AtLeast(3);
    for (auto [name, field] : {std::pair{"OrbItem1", &I::OrbItem1}, {"OrbItem1Hiki", &I::OrbItem1Hiki},
                               {"OrbItem2", &I::OrbItem2}, {"OrbItem2Hiki", &I::OrbItem2Hiki},
                               {"OrbSurinuke_Go", &I::OrbSurinuke_Go}})
        b.Field(name, field).Required();
    // Operation names count from 1 and the methods from 0, so Push_Coin_1 calls Coin_Change(0).
    // The index is captured by value because the loop variable is gone when the operation runs.
    for (int k = 0; k < kCoinPlaces; ++k) b.Op("Push_Coin_" + std::to_string(k + 1), [k](I& im) { im.Coin_Change(k); });
    for (int k = 0; k < 6; ++k) b.Op("ASet_" + std::to_string(k + 1), [k](I& im) { im.SET(k); });
    b.Op("ASet_Miss", &I::ASet_Miss);
    // ORB_1, ORB_2 and SURINUKE are also the strings given to Invoke below, so both spellings must
    // change together.
    b.Op("AOrbMove_ari", &I::AOrbMove_ari).Op("ORB_1", &I::ORB_1).Op("ORB_2", &I::ORB_2);
    b.Op("AOrbSurinuke", &I::AOrbSurinuke).Op("SURINUKE", &I::SURINUKE);
}

}  // namespace inventory

using namespace inventory;

// Ignored once t5open is set. An empty place takes the selected slot's coin code, and a filled
// place is emptied whatever is selected: slot 4 on an empty place stores 3, and the next tap
// stores 0.
void ItemManager::Coin_Change(int coinNo) {
    if (Mover().t5open != 0) return;
    int32_t& place = Coin_In[coinNo];
    int code = CoinCode(SelectedSlot());
    if (code != 0 && place == 0) {
        place = code;
        audio.PlayOneShot(push1);
        ClearSelection();
    } else if (place != 0) {
        place = 0;
        audio.PlayOneShot(push1);
    }
}

// Lays 2 from slot 4 if item 24 is held, or 1 from slot 10 if item 20 is held, but only on an
// empty place. A tap on a filled place empties it, whatever the selection. An empty place with no
// fitting selection returns without sound and keeps the selection.
void ItemManager::SET(int setNo) {
    int32_t& place = Set_In[setNo];
    const int32_t slot = SelectedSlot();
    if (slot == 4 && place == 0 && haveItem24 == 1)
        place = 2;
    else if (slot == 10 && place == 0 && haveItem20 == 1)
        place = 1;
    else if (place != 0)
        place = 0;
    else
        return;
    audio.PlayOneShot(push1);
    SetSelection(0);  // the frame follows at the next tick
}

void ItemManager::ASet_Miss() { std::fill(Set_In.begin(), Set_In.end(), 0); }

// Starts a timed chain: stage 0 shows now, ORB_1 shows stage 1 after 1.5 seconds and ORB_2 shows
// stage 2 after 3 seconds in all. Orb_In is raised first, so a repeated tap cannot start a second
// chain, and NoBack_In stays 1 until ORB_2 clears it.
void ItemManager::AOrbMove_ari() {
    if (Orb_In != 0 || SelectedSlot() != 10) return;
    Orb_In = 1;
    Orb_Go[0]->SetActive(true);
    ClearSelection();
    Mover().NoBack_In = 1;
    Invoke("ORB_1", 1.5);
}

void ItemManager::ORB_1() {
    Orb_Go[1]->SetActive(true);
    Invoke("ORB_2", 1.5);
}

void ItemManager::ORB_2() {
    Orb_Go[2]->SetActive(true);
    Mover().NoBack_In = 0;
}

void ItemManager::AOrbSurinuke() {
    if (Orb_In != 1 || haveItem11 != 0) return;
    OrbSurinuke_Go->SetActive(true);
    Mover().NoBack_In = 1;
    Invoke("SURINUKE", 2.0);
}

// Ends the two-second wait begun by AOrbSurinuke: it hides the moving picture and clears NoBack_In
// before item 11 is given and its close-up opens.
void ItemManager::SURINUKE() {
    OrbSurinuke_Go->SetActive(false);
    Mover().NoBack_In = 0;
    PickUp(11);
    OpenCloseUp(11);
}
