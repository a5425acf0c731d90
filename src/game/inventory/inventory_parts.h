#pragma once
// What the inventory's files share: accessors that let a table row name a field (or an
// entry of an array field), the per-number field tables, and each area's registration
// and tick step.
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/inventory/item_manager.h"

namespace inventory {

using I = ItemManager;

/// A table row's reference to an integer of ItemManager (a field or an array entry).
using Flag = int32_t& (*)(I&);
/// A table row's reference to a scene object of ItemManager.
using Obj = hl::ObjectRef& (*)(I&);
using Sound = hl::SoundRef I::*;

template <auto Member>
auto& At(I& im) {
    return im.*Member;
}
template <auto Member, int K>
auto& Entry(I& im) {
    return (im.*Member)[K];
}

/// Row references by member: `F<&I::key_In>`, `O<&I::Key2_Go>`.
template <auto Member>
constexpr Flag F = &At<Member>;
template <auto Member>
constexpr Obj O = &At<Member>;

/// The items of the house, haveItem1 to haveItem30.
inline constexpr int kItemCount = 30;
/// The inventory's slots; slot s holds the three stages s, s + 10 and s + 20 (SlotOf).
inline constexpr int kSlotCount = 10;
/// The close-up pictures (`about_Item`): the items' and the later looks of some.
inline constexpr int kCloseUpPictures = 42;

inline constexpr int32_t I::* kHaveItem[] = {
    &I::haveItem1,  &I::haveItem2,  &I::haveItem3,  &I::haveItem4,  &I::haveItem5,  &I::haveItem6,
    &I::haveItem7,  &I::haveItem8,  &I::haveItem9,  &I::haveItem10, &I::haveItem11, &I::haveItem12,
    &I::haveItem13, &I::haveItem14, &I::haveItem15, &I::haveItem16, &I::haveItem17, &I::haveItem18,
    &I::haveItem19, &I::haveItem20, &I::haveItem21, &I::haveItem22, &I::haveItem23, &I::haveItem24,
    &I::haveItem25, &I::haveItem26, &I::haveItem27, &I::haveItem28, &I::haveItem29, &I::haveItem30};
static_assert(std::size(kHaveItem) == kItemCount);

inline constexpr hl::ObjectRef I::* kIcon[] = {
    &I::Item1_Icon, &I::Item2_Icon, &I::Item3_Icon, &I::Item4_Icon, &I::Item5_Icon,
    &I::Item6_Icon, &I::Item7_Icon, &I::Item8_Icon, &I::Item9_Icon, &I::Item10_Icon};
static_assert(std::size(kIcon) == kSlotCount);

inline constexpr std::vector<hl::PictureRef> I::* kIconPictures[] = {
    &I::item1, &I::item2, &I::item3, &I::item4, &I::item5, &I::item6, &I::item7, &I::item8, &I::item9, &I::item10};
static_assert(std::size(kIconPictures) == kSlotCount);

/// Slot (1 to 10) of item n (1 to 30): the three stages of a slot are n, n + 10, n + 20.
constexpr int SlotOf(int item) { return (item - 1) % 10 + 1; }

/// The latest stage of slot s held: 3, 2, 1 (items s + 20, s + 10, s), or 0 when it is empty.
inline int LatestStage(I& im, int slot) {
    return im.HaveItem(slot + 20) == 1 ? 3 : im.HaveItem(slot + 10) == 1 ? 2 : im.HaveItem(slot) == 1 ? 1 : 0;
}

/// The item close-up picture k shows once a tap in the close-up brought it up (item_names.cpp).
int ItemOfCloseUpPicture(int picture);

/// One look of a slot's item: its close-up picture (an index of `about_Item`) and its slot
/// icon (an index of the slot's picture array), shown while every named flag is 1 (no
/// flags: always).
struct Look {
    int picture;
    int icon;
    std::vector<int32_t I::*> when;
};
/// The looks of a slot's stage (1 to 10, 1 to 3), in order: the first that holds is shown
/// (item_looks.cpp).
const std::vector<Look>& LooksOf(int slot, int stage);
/// The look slot `slot` shows now: of its latest stage, the first that holds; nullptr
/// while the slot is empty (item_looks.cpp).
const Look* CurrentLook(I& im, int slot);
/// The entries slot `slot`'s picture array needs: one past the highest icon a look names.
int IconsNeeded(int slot);
/// Whether a tap on the close-up showing `picture`, or on the pictures its taps lead to,
/// can still change anything but the picture (a change row names it that has not done
/// its work yet); otherwise the picture there only looks (item_close_up.cpp).
bool CloseUpPictureActs(I& im, hl::PictureRef picture);
/// Whether a tap on the close-up's picture, with slot `slot` selected (0: none), runs one
/// of its change rows; otherwise the tap does nothing at all (item_close_up.cpp).
bool CloseUpTapRuns(const I& im, int slot);

void DescribeSlots(hl::TypeBuilder<I>& b);      // item_slots.cpp
void DescribePickups(hl::TypeBuilder<I>& b);    // item_pickups.cpp
void DescribeCloseUp(hl::TypeBuilder<I>& b);    // item_close_up.cpp
void DescribeItemUse(hl::TypeBuilder<I>& b);    // item_use.cpp
void DescribeRoomState(hl::TypeBuilder<I>& b);  // room_state.cpp
void DescribePuzzles(hl::TypeBuilder<I>& b);    // item_puzzles.cpp

// Frame-tick steps, in the order the tick runs them (the save sits between the last two).
void RefreshEraseOverlays(I& im);  // item_slots.cpp
void RefreshSlotIcons(I& im);      // item_slots.cpp
void RefreshItemsInPlace(I& im);   // item_pickups.cpp
void RefreshStateObjects(I& im);   // room_state.cpp
void RefreshPuzzlePlaces(I& im);   // item_puzzles.cpp

/// Shows or hides a linked object.
inline void Show(const hl::ObjectRef& object, bool shown) { object->SetActive(shown); }

}  // namespace inventory
