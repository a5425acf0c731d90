// Slots: icons by the latest stage held, erase overlays by the U1/U2/U3 rules, selection
// and the frame, and closing the close-up.
#include <vector>

#include "inventory_fixture.h"

namespace hl::test {
namespace {

using Setup = void (*)(ItemManager&, MoveManager&);

// setup changes whatever flags the row needs after the items are given. icon is 0 for an empty
// slot, 1 to 3 for the stage, and 4 for a first or second stage with its part combined in.
struct SlotCase {
    const char* what;
    std::vector<int> held;
    Setup setup;
    int slot;
    int icon;
    bool overlay;
};

// Stands in for setup in rows that need no flags, so the loop can call it without a null check.
void Nothing(ItemManager&, MoveManager&) {}

// Only the latest stage held decides, both for the icon and for the overlay. With items 1 and 11,
// key_In covers nothing, because it belongs to the hidden first stage; key2_In covers the slot.
// Some rules need two flags: item 12 is covered only after both nezi_In and nezi2_In, item 17 only
// after tama8_In and tama10_In. Items 22, 25, 28 and 30 stay uncovered even with flags set that
// use up the earlier stages of their slots.
const std::vector<SlotCase> kSlotCases = {
    {"first stage", {1}, Nothing, 1, 1, false},
    {"key used", {1}, [](ItemManager& m, MoveManager&) { m.key_In = 1; }, 1, 1, true},
    {"blade combined in", {1}, [](ItemManager& m, MoveManager&) { m.tama_In = 1; }, 1, 4, false},
    {"second stage hides a used first", {1, 11}, [](ItemManager& m, MoveManager&) { m.key_In = 1; }, 1, 2, false},
    {"second key used", {1, 11}, [](ItemManager& m, MoveManager&) { m.key2_In = 1; }, 1, 2, true},
    {"second stage before first", {11}, Nothing, 1, 2, false},
    {"third stage used", {1, 11, 21}, [](ItemManager& m, MoveManager&) { m.tama12_In = 1; }, 1, 3, true},
    {"poker used", {2}, [](ItemManager& m, MoveManager&) { m.tama9_In = 1; }, 2, 1, true},
    {"handle with bit", {12}, [](ItemManager& m, MoveManager&) { m.tama12_In = 1; }, 2, 4, false},
    {"one screw is not enough", {12}, [](ItemManager& m, MoveManager&) { m.nezi_In = 1; }, 2, 2, false},
    {"both screws", {12}, [](ItemManager& m, MoveManager&) { m.nezi_In = m.nezi2_In = 1; }, 2, 2, true},
    {"order card never used up", {22}, [](ItemManager& m, MoveManager&) { m.nezi_In = m.nezi2_In = m.tama12_In = 1; }, 2, 3, false},
    {"blade combined away", {3}, [](ItemManager& m, MoveManager&) { m.tama_In = 1; }, 3, 1, true},
    {"stub used once the taper is out", {13, 14}, Nothing, 3, 2, true},
    {"number candle set", {23}, [](ItemManager& m, MoveManager&) { m.tama13_In = 1; }, 3, 3, true},
    {"pencil used", {4}, [](ItemManager& m, MoveManager&) { m.tama4_In = 1; }, 4, 1, true},
    {"taper used", {14}, [](ItemManager& m, MoveManager&) { m.fire2_In = 1; }, 4, 2, true},
    {"red ball in a set place", {24}, [](ItemManager& m, MoveManager&) { m.Set_In[3] = 2; }, 4, 3, true},
    {"only the blue ball set", {24}, [](ItemManager& m, MoveManager&) { m.Set_In[3] = 1; }, 4, 3, false},
    {"red ball after lock 11", {24}, [](ItemManager&, MoveManager& mm) { mm.t11open = 1; }, 4, 3, true},
    {"water poured", {5}, [](ItemManager& m, MoveManager&) { m.water2_In = 1; }, 5, 1, true},
    {"twist key used for the knife", {15, 26}, Nothing, 5, 2, true},
    {"tub note never used up", {5, 15, 25}, [](ItemManager& m, MoveManager&) { m.water2_In = 1; }, 5, 3, false},
    {"corkscrew used", {6}, [](ItemManager& m, MoveManager&) { m.tama5_In = 1; }, 6, 1, true},
    {"crank used", {16}, [](ItemManager& m, MoveManager&) { m.tama7_In = 1; }, 6, 2, true},
    {"knife used for the hook", {26, 27}, Nothing, 6, 3, true},
    {"cork used by lock 4", {7}, [](ItemManager&, MoveManager& mm) { mm.t4open = 1; }, 7, 1, true},
    {"hammer used once", {17}, [](ItemManager& m, MoveManager&) { m.tama8_In = 1; }, 7, 2, false},
    {"hammer used twice", {17}, [](ItemManager& m, MoveManager&) { m.tama8_In = m.tama10_In = 1; }, 7, 2, true},
    {"hook used", {27}, [](ItemManager& m, MoveManager&) { m.tama14_In = 1; }, 7, 3, true},
    {"green gem set", {8}, [](ItemManager& m, MoveManager&) { m.Panel1_In[0] = 1; }, 8, 1, true},
    {"warmer laid down", {18}, [](ItemManager& m, MoveManager&) { m.Kori_in = 1; }, 8, 2, true},
    {"warmer on the cake", {18}, [](ItemManager& m, MoveManager&) { m.tama15_In = 1; }, 8, 2, true},
    {"tin never used up", {28}, [](ItemManager& m, MoveManager&) { m.Kori_in = 1; }, 8, 3, false},
    {"red gem set", {9}, [](ItemManager& m, MoveManager&) { m.Panel1_In[1] = 1; }, 9, 1, true},
    {"lantern used", {19}, [](ItemManager& m, MoveManager&) { m.tama11_In = 1; }, 9, 2, true},
    {"door key used", {29}, [](ItemManager&, MoveManager& mm) { mm.door = 1; }, 9, 3, true},
    {"winding key used", {10}, [](ItemManager& m, MoveManager&) { m.Orb_In = 1; }, 10, 1, true},
    {"blue ball in a set place", {20}, [](ItemManager& m, MoveManager&) { m.Set_In[5] = 1; }, 10, 2, true},
    {"blue ball after lock 11", {20}, [](ItemManager&, MoveManager& mm) { mm.t11open = 1; }, 10, 2, true},
    {"screwdriver card never used up", {10, 20, 30}, [](ItemManager& m, MoveManager& mm) { m.Orb_In = 1; mm.t11open = 1; }, 10, 3, false},
};

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class ItemSlots : public InventoryTest {};

TEST_F(ItemSlots, NothingHeldShowsEmptySlotsAndNoSelectionIsPossible) {
    Start();
    for (int s = 1; s <= 10; ++s) {
        EXPECT_EQ(Icon(s), 0) << "slot " << s;
        EXPECT_FALSE(Overlay(s)) << "slot " << s;
        Select(s);
    }
    EXPECT_EQ(im().item_Flame_Set, 0);
    // The resting place lies to the right of all ten slots, whose x runs from -143 to 143.
    EXPECT_EQ(im().Item_Flame->LocalPosition(), (Vec3{300, -252, 0}));
}

TEST_F(ItemSlots, IconAndOverlayFollowTheLatestStageAndItsRule) {
    Start();
    for (const SlotCase& c : kSlotCases) {
        SCOPED_TRACE(c.what);
        im().All();
        // The setups also write the set places and the lock and door fields of MoveManager, so
        // these are put back along with All(). A value left behind could cover a ball or a key in
        // a later row.
        im().Set_In.assign(6, 0);
        mm().t4open = mm().t11open = mm().door = 0;
        for (int n : c.held) im().HaveItem(n) = 1;
        // Has to come after the reset, which would undo it, and before the tick that brings icon
        // and overlay up to date.
        c.setup(im(), mm());
        t.Frames(1);
        EXPECT_EQ(Icon(c.slot), c.icon);
        EXPECT_EQ(Overlay(c.slot), c.overlay);
    }
}

// The overlays are worked out afresh from the flags and are not kept once shown. A 2 in any set
// place covers slot 4 and a 1 covers slot 10, so one Set_In list covers both.
TEST_F(ItemSlots, OverlaysOfTheWarmerAndTheBallsComeAndGo) {
    Start();
    Hold({18, 20, 24});
    im().Kori_in = 1;
    im().Set_In = {2, 1, 0, 0, 0, 0};
    t.Frames(1);
    EXPECT_TRUE(Overlay(8) && Overlay(10) && Overlay(4));
    im().Kori_in = 0;
    im().Set_In = {0, 0, 0, 0, 0, 0};
    t.Frames(1);
    EXPECT_FALSE(Overlay(8) || Overlay(10) || Overlay(4));
}

TEST_F(ItemSlots, SelectingAFullSlotPlacesTheFrameOverIt) {
    // Two rows of five, listed in slot order: index 5 is slot 6, at the left end of the lower row.
    const Vec3 places[] = {{-143, -264, 0}, {-72, -264, 0}, {0, -264, 0},  {72, -264, 0},  {143, -264, 0},
                           {-143, -339, 0}, {-72, -339, 0}, {0, -339, 0}, {72, -339, 0}, {143, -339, 0}};
    Start();
    Hold({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    t.Frames(1);
    for (int s = 1; s <= 10; ++s) {
        Select(s);
        EXPECT_EQ(im().item_Flame_Set, s);
        // Checked without a tick in between, because Select() moves the frame at once.
        EXPECT_EQ(im().Item_Flame->LocalPosition(), places[s - 1]) << "slot " << s;
    }
}

// A second tap on the selected slot does not toggle it off, and a tap on an empty slot neither
// moves nor clears the selection.
TEST_F(ItemSlots, ReselectingKeepsTheSlotAndAnEmptySlotKeepsThePreviousOne) {
    Start();
    Hold({5});
    t.Frames(1);
    Select(5);
    Select(5);
    EXPECT_EQ(im().item_Flame_Set, 5);
    Select(6);
    EXPECT_EQ(im().item_Flame_Set, 5);
}

// Neither 11 nor -1 has a place, so the frame must stay where slot 3 put it, at (0, -264), and not
// go to the resting place used for 0.
TEST_F(ItemSlots, TheFrameStaysPutForASelectionOutOfRange) {
    Start();
    Hold({3});
    t.Frames(1);
    Select(3);
    for (int bad : {11, -1}) {
        im().item_Flame_Set = bad;
        // A selection written into the field reaches the frame only at a tick, so without this the
        // check would prove nothing.
        t.Frames(1);
        EXPECT_EQ(im().Item_Flame->LocalPosition(), (Vec3{0, -264, 0}));
    }
}

// The guard is ItemManager's own NoBack_In, a different field from the one in MoveManager that the
// timed sequences raise.
TEST_F(ItemSlots, TheCloseUpClosesUnlessItsGuardIsSet) {
    Start();
    im().OpenCloseUp(12);
    im().NoBack_In = 1;
    t.Call("ItemManager.Push_About_Item_End");
    EXPECT_TRUE(PanelOpen());
    im().NoBack_In = 0;
    t.Call("ItemManager.Push_About_Item_End");
    // A closed panel is moved aside to x = -500. Its picture is not reset, so 12 is still the
    // current one afterwards.
    EXPECT_EQ(im().Item_Panel->LocalPosition(), (Vec3{-500, 0, 0}));
    EXPECT_FALSE(im().About_Item_Modori->ActiveSelf());
    EXPECT_EQ(CloseUp(), 12);
}

}  // namespace
}  // namespace hl::test
