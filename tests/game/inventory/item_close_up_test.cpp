// The close-up: the picture chosen for the selected slot, what a tap on the picture does
// (in both orders of combination), and the cork sequence.
#include <string>
#include <vector>

#include "game/inventory/inventory_parts.h"
#include "inventory_fixture.h"

namespace hl::test {
namespace {

class ItemCloseUp : public InventoryTest {
protected:
    // The cases of a test share one world, so each starts by clearing what the one before left.
    // The picture shown is not reset here; a test that depends on it sets it after this call.
    void Reset() {
        im().All();
        im().item_Flame_Set = 0;
        t.sound.played.clear();
    }
    // Sets fields by name to 1. A wrong name fails inside Write, and that assertion leaves Write
    // alone, so the remaining flags and the case still run.
    void Raise(const std::vector<std::string>& flags) {
        for (const auto& f : flags) Write(f, "1");
    }
};

// One inventory state and the index in about_Item that the close-up must open on. The flags are
// ItemManager field names, set to 1.
struct LookCase {
    std::vector<int> held;
    std::vector<std::string> flags;
    int slot;
    int picture;
};

// Slot n shows items n, n+10 and n+20, and the latest one held wins. A flag alters the look of its
// own item only: tama_In turns 1 into 39, but with 11 also held the picture is 11. Flags can
// depend on each other: for item 5, wine_In alone changes nothing, with tama5_In it gives 32, and
// water_In on top gives 31. Slot 8 also looks at its neighbour: holding 29 turns the tin from 28
// to 40.
TEST_F(ItemCloseUp, TheSelectedSlotOpensOnItsLatestStageAndItsVariant) {
    const std::vector<LookCase> cases = {
        {{1}, {}, 1, 1},           {{1}, {"tama_In"}, 1, 39},   {{1, 11}, {"tama_In"}, 1, 11},
        {{21}, {}, 1, 21},         {{2}, {}, 2, 2},             {{12}, {}, 2, 12},
        {{12}, {"tama12_In"}, 2, 41}, {{22}, {"tama12_In"}, 2, 22}, {{3}, {}, 3, 3},
        {{13}, {}, 3, 13},         {{13}, {"tama6_In"}, 3, 35}, {{23}, {}, 3, 23},
        {{4}, {}, 4, 4},           {{4}, {"tama3_In"}, 4, 38},  {{14}, {}, 4, 14},
        {{14}, {"fire_In"}, 4, 33}, {{24}, {}, 4, 24},          {{5}, {}, 5, 5},
        {{5}, {"wine_In"}, 5, 5},  {{5}, {"tama5_In"}, 5, 37},  {{5}, {"tama5_In", "wine_In"}, 5, 32},
        {{5}, {"tama5_In", "wine_In", "water_In"}, 5, 31},      {{5, 15}, {"tama5_In"}, 5, 15},
        {{25}, {}, 5, 25},         {{6}, {}, 6, 6},             {{16}, {}, 6, 16},
        {{26}, {}, 6, 26},         {{7}, {}, 7, 7},             {{17}, {}, 7, 17},
        {{27}, {}, 7, 27},         {{8}, {}, 8, 8},             {{18}, {}, 8, 18},
        {{28}, {}, 8, 28},         {{28, 29}, {}, 8, 40},       {{9}, {}, 9, 9},
        {{19}, {}, 9, 19},         {{29}, {}, 9, 29},           {{10}, {}, 10, 10},
        {{20}, {}, 10, 20},        {{30}, {}, 10, 30},
    };
    Start();
    for (const LookCase& c : cases) {
        Reset();
        for (int n : c.held) im().HaveItem(n) = 1;
        Raise(c.flags);
        im().item_Flame_Set = c.slot;
        t.Call("ItemManager.Push_About_Item");
        EXPECT_EQ(CloseUp(), c.picture) << "slot " << c.slot << " holding item " << c.held.back();
        EXPECT_TRUE(PanelOpen());
        EXPECT_EQ(im().item_Flame_Set, c.slot);
    }
}

TEST_F(ItemCloseUp, WithNothingOrAnEmptySlotSelectedThePanelOpensOnTheLastPicture) {
    Start();
    // Picture 12 is a marker that neither selection would choose, so finding it afterwards shows
    // that the panel opened without touching the picture.
    ShowCloseUp(12);
    for (int slot : {0, 3}) {
        im().item_Flame_Set = slot;
        t.Call("ItemManager.Push_About_Item");
        EXPECT_TRUE(PanelOpen());
        EXPECT_EQ(CloseUp(), 12);
    }
}

// One tap on the close-up: the picture shown, the slot selected and the items held before it, then
// the picture, field, selection and sounds expected after it.
struct ChangeCase {
    const char* what;
    int shown;
    int slot;
    std::vector<int> held;
    int next;
    std::string flag;  ///< the field looked at afterwards; empty: none
    int flagAfter;
    int selectionAfter;
    std::vector<std::string> sounds;
};

// Both orders of a combination end in the same picture and flag, but not always the same
// selection: the blade onto the key head (picture 1, slot 3) keeps slot 3 selected, while the key
// head onto the blade (picture 3, slot 1) clears it to 0. A tap moves one step, so the stub needs
// two, 35 to 34 and then 34 to 14. With item 29 already held the tin still turns to 29, but
// without the pickup sound.
TEST_F(ItemCloseUp, ATapOnThePictureActsByPictureAndSelectedSlot) {
    const std::vector<ChangeCase> cases = {
        {"blade selected onto the key head", 1, 3, {}, 39, "tama_In", 1, 3, {"ItemGet"}},
        {"key head selected onto the blade", 3, 1, {}, 39, "tama_In", 1, 0, {"ItemGet"}},
        {"key head with the wrong slot", 1, 2, {}, 1, "tama_In", 0, 2, {}},
        {"cork turned over, any selection", 7, 9, {}, 36, "", 0, 9, {}},
        {"turned cork has no row", 36, 9, {}, 36, "", 0, 9, {}},
        {"scraped stub", 35, 0, {}, 34, "", 0, 0, {}},
        {"taper freed", 34, 4, {}, 14, "haveItem14", 1, 4, {"ItemGet"}},
        {"bit selected onto the handle", 12, 1, {}, 41, "tama12_In", 1, 1, {}},
        {"handle selected onto the bit", 21, 2, {}, 41, "tama12_In", 1, 2, {}},
        {"door key out of the tin", 28, 0, {}, 29, "haveItem29", 1, 0, {"ItemGet"}},
        {"tin again, key already held", 28, 0, {29}, 29, "", 0, 0, {}},
        {"bottle with the wrong slot", 5, 5, {}, 5, "tama5_In", 0, 5, {}},
        {"a picture without a row", 20, 10, {}, 20, "", 0, 10, {}},
    };
    Start();
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        for (int n : c.held) im().HaveItem(n) = 1;
        im().item_Flame_Set = c.slot;
        ShowCloseUp(c.shown);
        t.Call("ItemManager.Push_About_Item_Change");
        EXPECT_EQ(CloseUp(), c.next);
        if (!c.flag.empty()) {
            EXPECT_EQ(Read(c.flag), std::to_string(c.flagAfter));
        }
        EXPECT_EQ(im().item_Flame_Set, c.selectionAfter);
        EXPECT_EQ(t.sound.played, c.sounds);
    }
}

// Whether a picture can still change anything but the picture, now or after further taps
// (the solver counts every other picture as one).
TEST_F(ItemCloseUp, APictureActsWhileARowOnItsWayHasWorkLeft) {
    struct Case {
        const char* what;
        int picture;
        std::vector<int> held;
        std::vector<std::string> flags;
        bool acts;
    };
    const std::vector<Case> cases = {
        {"no row", 20, {}, {}, false},
        {"the cork turned over, then no row", 7, {}, {}, false},
        {"the stub scraped, then the taper freed", 35, {}, {}, true},
        {"the stub, the taper already held", 35, {14}, {}, false},
        {"the tin, the key not yet out", 28, {}, {}, true},
        {"the tin, the key held", 28, {29}, {}, false},
        {"the bit onto the handle", 12, {}, {}, true},
        {"the bit, the tool already whole", 12, {}, {"tama12_In"}, false},
        {"the bottle: its cork comes out in a timed sequence", 5, {}, {"tama5_In"}, true},
        {"the key head: the row clears the selection", 3, {}, {"tama_In"}, true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        for (int n : c.held) im().HaveItem(n) = 1;
        Raise(c.flags);
        // The picture is passed in directly, so no close-up has to be shown and no slot selected;
        // the answer covers any selection.
        EXPECT_EQ(inventory::CloseUpPictureActs(im(), im().about_Item[static_cast<size_t>(c.picture)]), c.acts);
    }
}

// The tap itself changes the picture, sets tama5_In, clears the selection and raises NoBack_In.
// Item 7, its picture and its sound come when the delay ends, and NoBack_In drops back to 0 with
// them.
TEST_F(ItemCloseUp, TheCorkComesOutOfTheBottleAfterOneAndAHalfSeconds) {
    Start();
    Hold({5, 6});
    ShowCloseUp(5);
    im().item_Flame_Set = 6;
    t.Call("ItemManager.Push_About_Item_Change");
    EXPECT_EQ(CloseUp(), 37);
    EXPECT_EQ(im().tama5_In, 1);
    EXPECT_EQ(im().item_Flame_Set, 0);
    EXPECT_EQ(mm().NoBack_In, 1);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Koruku_Oto"});
    // Stops two frames of a sixtieth of a second short of the delay, where item 7 must not be held
    // yet. The three frames that follow carry the clock past 1.5 seconds.
    t.Advance(1.5 - 2.0 / 60);
    EXPECT_EQ(im().haveItem7, 0);
    t.Frames(3);
    EXPECT_EQ(CloseUp(), 7);
    EXPECT_EQ(im().haveItem7, 1);
    EXPECT_EQ(mm().NoBack_In, 0);
    // The list was not cleared after the tap, so it holds both sounds and proves their order.
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Koruku_Oto", "ItemGet"}));
    EXPECT_TRUE(Overlay(6));  // the corkscrew is used up
}

}  // namespace
}  // namespace hl::test
