// The ten slots: icons by the latest stage held, erase overlays over used-up items, the
// selection and its frame, and the close-up panel's open and close steps.
#include <algorithm>
#include <array>
#include <string>

#include "game/inventory/inventory_parts.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"

namespace inventory {
namespace {

/// Whether a stage of a slot is used up, from the flags of both managers.
using UsedUp = bool (*)(I&, const MoveManager&);

// True if at least one set place holds the given content. SET writes 2 from slot 4 and 1 from slot
// 10, which is why the rows of those two slots ask for these values.
bool AnySetPlaceHolds(const I& im, int32_t content) {
    return std::find(im.Set_In.begin(), im.Set_In.end(), content) != im.Set_In.end();
}

// One row per slot, in slot order, so row 0 belongs to slot 1. Each rule answers for one stage
// alone; RefreshEraseOverlays decides which stage counts.
struct SlotRow {
    std::array<UsedUp, 3> used;  ///< U1, U2, U3 (the first, second, third stage); nullptr: never
};

// clang-format off
const SlotRow kSlots[] = {
    {{[](I& m, const MoveManager&) { return m.key_In == 1; },
      [](I& m, const MoveManager&) { return m.key2_In == 1; },
      [](I& m, const MoveManager&) { return m.tama12_In == 1; }}},
    {{[](I& m, const MoveManager&) { return m.tama9_In == 1; },
      [](I& m, const MoveManager&) { return m.nezi_In == 1 && m.nezi2_In == 1; },
      nullptr}},
    {{[](I& m, const MoveManager&) { return m.tama_In == 1; },
      [](I& m, const MoveManager&) { return m.haveItem14 == 1; },
      [](I& m, const MoveManager&) { return m.tama13_In == 1; }}},
    {{[](I& m, const MoveManager&) { return m.tama4_In == 1; },
      [](I& m, const MoveManager&) { return m.fire2_In == 1; },
      [](I& m, const MoveManager& mm) { return AnySetPlaceHolds(m, 2) || mm.t11open == 1; }}},
    {{[](I& m, const MoveManager&) { return m.water2_In == 1; },
      [](I& m, const MoveManager&) { return m.haveItem26 == 1; },
      nullptr}},
    {{[](I& m, const MoveManager&) { return m.tama5_In == 1; },
      [](I& m, const MoveManager&) { return m.tama7_In == 1; },
      [](I& m, const MoveManager&) { return m.haveItem27 == 1; }}},
    {{[](I&, const MoveManager& mm) { return mm.t4open == 1; },
      [](I& m, const MoveManager&) { return m.tama8_In == 1 && m.tama10_In == 1; },
      [](I& m, const MoveManager&) { return m.tama14_In == 1; }}},
    {{[](I& m, const MoveManager&) { return m.Panel1_In[0] == 1; },
      [](I& m, const MoveManager&) { return m.Kori_in == 1 || m.tama15_In == 1; },
      nullptr}},
    {{[](I& m, const MoveManager&) { return m.Panel1_In[1] == 1; },
      [](I& m, const MoveManager&) { return m.tama11_In == 1; },
      [](I&, const MoveManager& mm) { return mm.door == 1; }}},
    {{[](I& m, const MoveManager&) { return m.Orb_In == 1; },
      [](I& m, const MoveManager& mm) { return AnySetPlaceHolds(m, 1) || mm.t11open == 1; },
      nullptr}},
};
// clang-format on
static_assert(std::size(kSlots) == kSlotCount);

/// Frame positions by selection; index 0 is "nothing selected", beside the slot rows.
constexpr hl::Vec3 kFramePlaces[] = {
    {300, -252, 0},                                                                // nothing selected
    {-143, -264, 0}, {-72, -264, 0}, {0, -264, 0}, {72, -264, 0}, {143, -264, 0},  // slots 1 to 5
    {-143, -339, 0}, {-72, -339, 0}, {0, -339, 0}, {72, -339, 0}, {143, -339, 0},  // slots 6 to 10
};
// One more place than there are slots, because selection 0 has a place of its own.
static_assert(std::size(kFramePlaces) == kSlotCount + 1);

// Slot and stage both count from 1, as in the calls below, and are shifted here to table indexes.
// A stage without a rule is never used up.
bool Used(I& im, const MoveManager& mm, int slot, int stage) {
    UsedUp rule = kSlots[slot - 1].used[stage - 1];
    return rule && rule(im, mm);
}

}  // namespace

// Picks the used-up rule by the stage reached. For slot 3 the stages are items 3, 13 and 23: until
// 13 is held tama_In decides, with 13 but not 23 haveItem14 decides, and with 23 tama13_In
// decides. Gaining a later stage therefore lifts the overlay that the earlier one had earned,
// unless the new stage is used up as well.
void RefreshEraseOverlays(I& im) {
    const MoveManager& mm = im.Mover();
    for (int s = 1; s <= kSlotCount; ++s) {
        // Later stages of a slot are numbered 10 and 20 above it, so slot 10 has items 20 and 30.
        int32_t second = im.HaveItem(s + 10), third = im.HaveItem(s + 20);
        bool shown = (second == 0 && Used(im, mm, s, 1)) || (second == 1 && third == 0 && Used(im, mm, s, 2)) ||
                     (third == 1 && Used(im, mm, s, 3));
        Show(im.Item_Kesi[s - 1], shown);
    }
}

// A slot with no current look gets entry 0 of its picture list. SlotShowsItem depends on this, as
// it takes that picture to mean an empty slot.
void RefreshSlotIcons(I& im) {
    for (int s = 1; s <= kSlotCount; ++s) {
        const Look* look = CurrentLook(im, s);
        ShowPicture(im.*kIcon[s - 1], (im.*kIconPictures[s - 1])[look ? look->icon : 0]);
    }
}

// Builds the field and operation names from the slot number: slot 1 gives Item1_Icon, item1 and
// PushItem1sentaku. IconsNeeded sets the least length of each slot's picture list, which
// RefreshSlotIcons indexes without a check.
void DescribeSlots(hl::TypeBuilder<I>& b) {
    for (int s = 1; s <= kSlotCount; ++s) {
        b.Field("Item" + std::to_string(s) + "_Icon", kIcon[s - 1]).Required();
        b.Field("item" + std::to_string(s), kIconPictures[s - 1]).AtLeast(static_cast<size_t>(IconsNeeded(s)));
        b.Op("PushItem" + std::to_string(s) + "sentaku", [s](I& im) { im.SelectSlot(s); });
    }
    b.Field("Item_Kesi", &I::Item_Kesi).AtLeast(kSlotCount);
    b.Field("about_Item", &I::about_Item).AtLeast(kCloseUpPictures);
    for (auto [name, field] : {std::pair{"Item_Flame", &I::Item_Flame}, {"Item_Panel", &I::Item_Panel},
                               {"About_Item", &I::About_Item}, {"About_Item_Modori", &I::About_Item_Modori}})
        b.Field(name, field).Required();
    b.Op("Flame_Display", &I::Flame_Display);
    b.Op("Push_About_Item_End", &I::Push_About_Item_End);
}

}  // namespace inventory

using namespace inventory;

// Gives nullptr for any number outside 1 to kSlotCount, including 0 for no selection, so callers
// need no range check of their own.
hl::GameObject* ItemManager::SlotIcon(int n) const { return n >= 1 && n <= kSlotCount ? (this->*kIcon[n - 1]).get() : nullptr; }

// Judges the slot by the picture on its icon and not by the item flags, so the answer is as recent
// as the last icon refresh.
bool ItemManager::SlotShowsItem(int n) const {
    hl::GameObject* icon = SlotIcon(n);
    // The order of tests matters: an out-of-range n has a null icon and stops here before n - 1
    // indexes kIconPictures.
    return icon && icon->image && icon->image->picture != (this->*kIconPictures[n - 1])[0];
}

// Tapping an empty slot leaves the selection as it was; the frame is placed again in either case.
void ItemManager::SelectSlot(int n) {
    if (SlotShowsItem(n)) SetSelection(n);
    Flame_Display();
}

void ItemManager::Flame_Display() {
    // The frame only shows the selection, so it reads the field itself.
    if (item_Flame_Set < 0 || item_Flame_Set > kSlotCount) return;
    // The selection is the index: 0 puts the frame at x 300, and slot 7 puts it at (-72, -339),
    // second in the lower row.
    Item_Flame->SetLocalPosition(kFramePlaces[item_Flame_Set]);
}

// Closes the close-up unless this manager's NoBack_In is set. The panel is moved to x -500 and not
// deactivated, so opening it again has to move it back; only the return control is switched off.
void ItemManager::Push_About_Item_End() {
    if (NoBack_In != 0) return;
    Item_Panel->SetLocalPosition({-500, 0, 0});
    About_Item_Modori->SetActive(false);
}
