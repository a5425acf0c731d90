// The item close-up: which picture opens for the selected slot, and what a tap on the
// picture does (turn over, take something out, combine with the selected slot's item).
#include <algorithm>
#include <array>
#include <vector>

#include "game/inventory/inventory_parts.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"

namespace inventory {
namespace {

/// A tap on the close-up picture `shown` with slot `slot` selected (0: whatever is selected).
struct ChangeRow {
    int shown;
    int slot;
    bool clearsSelection;
    int32_t I::*flag;   ///< set to 1; nullptr: none
    int pickUp;         ///< item picked up; 0: none
    Sound sound;        ///< nullptr: none
    int next;           ///< the picture shown afterwards
    const char* later;  ///< delayed end of a timed sequence (after `delay`); nullptr: none
    double delay;
};

const ChangeRow kChanges[] = {
    {1, 3, false, &I::tama_In, 0, &I::ItemGet, 39, nullptr, 0},
    {3, 1, true, &I::tama_In, 0, &I::ItemGet, 39, nullptr, 0},
    {5, 6, true, &I::tama5_In, 0, &I::Koruku_Oto, 37, "KORUKU", 1.5},  // the cork is drawn
    {7, 0, false, nullptr, 0, nullptr, 36, nullptr, 0},                // the cork turned over
    {35, 0, false, nullptr, 0, nullptr, 34, nullptr, 0},
    {34, 0, false, nullptr, 14, nullptr, 14, nullptr, 0},
    {12, 1, false, &I::tama12_In, 0, nullptr, 41, nullptr, 0},
    {21, 2, false, &I::tama12_In, 0, nullptr, 41, nullptr, 0},
    {28, 0, false, nullptr, 29, nullptr, 29, nullptr, 0},
};

// The row a tap on `shown` runs, with the slot `selected()` gives selected (asked only for
// the rows of that picture that want a slot); nullptr: the tap does nothing.
template <class Selected>
const ChangeRow* RowFor(const I& im, hl::PictureRef shown, Selected selected) {
    for (const ChangeRow& row : kChanges)
        if (im.about_Item[row.shown] == shown && (row.slot == 0 || row.slot == selected())) return &row;
    return nullptr;
}

}  // namespace

void DescribeCloseUp(hl::TypeBuilder<I>& b) {
    b.Op("Push_About_Item", &I::Push_About_Item);
    b.Op("Push_About_Item_Change", &I::Push_About_Item_Change);
    b.Op("KORUKU", &I::KORUKU);
}

bool CloseUpTapRuns(const I& im, int slot) {
    return im.About_Item && im.About_Item->image && RowFor(im, im.About_Item->image->picture, [slot] { return slot; });
}

bool CloseUpPictureActs(I& im, hl::PictureRef picture) {
    // Follows the rows from the picture: each tap shows the row's next picture, so the
    // chain ends at a picture no row names (or comes round). A row still acts while its
    // flag is unset or its item not yet held, and always when it clears the selection or
    // sets a timed sequence going.
    std::vector<hl::PictureRef> seen;
    while (picture && std::find(seen.begin(), seen.end(), picture) == seen.end()) {
        seen.push_back(picture);
        auto row = std::find_if(std::begin(kChanges), std::end(kChanges), [&](const ChangeRow& r) {
            return static_cast<size_t>(r.shown) < im.about_Item.size() && im.about_Item[r.shown] == picture;
        });
        if (row == std::end(kChanges)) return false;
        if (row->clearsSelection || row->later || (row->flag && im.*row->flag != 1) ||
            (row->pickUp && im.HaveItem(row->pickUp) != 1))
            return true;
        picture = static_cast<size_t>(row->next) < im.about_Item.size() ? im.about_Item[row->next] : nullptr;
    }
    return false;
}

}  // namespace inventory

using namespace inventory;

int ItemManager::CloseUpPicture(int slot) {
    const Look* look = CurrentLook(*this, slot);
    return look ? look->picture : -1;
}

void ItemManager::Push_About_Item() {
    Item_Panel->SetLocalPosition({0, 40, 0});
    About_Item_Modori->SetActive(true);
    int picture = CloseUpPicture(SelectedSlot());
    if (picture >= 0) ShowPicture(About_Item, about_Item[picture]);
    ShowCloseUpName(picture);
}

void ItemManager::Push_About_Item_Change() {
    if (!About_Item->image) return;
    const ChangeRow* found = RowFor(*this, About_Item->image->picture, [this] { return SelectedSlot(); });
    if (!found) return;
    const ChangeRow& row = *found;
    if (row.clearsSelection) ClearSelection();
    if (row.flag) this->*row.flag = 1;
    if (row.pickUp) PickUp(row.pickUp);
    ShowPicture(About_Item, about_Item[row.next]);
    ShowCloseUpName(row.next);
    // A combination gives the item a new look and name: say it over its slot, as a pickup does.
    if (row.flag && !row.later) ShowPickupTag(row.next);
    if (row.sound) audio.PlayOneShot(this->*row.sound);
    if (row.later) {
        Invoke(row.later, row.delay);
        Mover().NoBack_In = 1;
    }
}

void ItemManager::KORUKU() {
    ShowPicture(About_Item, about_Item[7]);
    ShowCloseUpName(7);
    PickUp(7);
    Mover().NoBack_In = 0;
}
