// Using items in the room: every row of the spot table, with each of its guards withheld
// in turn, then met; the two timed rows and the ice spot's back and forth.
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace hl::test {
namespace {

// One row is one way of using a spot, so a handler appears again for each slot it accepts: ADanro
// takes slot 5 once water_In is set and slot 2 once water2_In is set. flag is read by name after
// the use and compared with value.
struct UseCase {
    const char* handler;
    int slot;                        ///< 0: any selection (checked with slot 3 selected)
    std::vector<std::string> needs;  ///< fields set to 1 beforehand; each one is withheld once
    std::string flag;
    int value;
    std::vector<std::string> sounds;
    bool keepsSelection;
    int closeUp;                        ///< -1: the panel stays closed
    hl::ObjectRef ItemManager::*timed;  ///< the object shown at once while the flag waits a second
};

// A row lists a haveItem field only where the spot asks for a later stage; the others work from
// the slot number and the flags alone. AKori appears in both directions: with Kori_in set it goes
// back to 0 under any selection, and with it clear slot 8 sets it to 1. The two rows expect the
// same two sounds in opposite order.
const std::vector<UseCase> kCases = {
    {"AKey_ari", 1, {}, "key_In", 1, {"unlock"}, false, -1, nullptr},
    {"AKey2_ari", 1, {"haveItem11"}, "key2_In", 1, {"unlock"}, false, -1, nullptr},
    {"AKesi_ari", 4, {}, "tama2_In", 1, {"yogore_Oto"}, false, -1, nullptr},
    {"AKezuri_ari", 4, {}, "tama3_In", 1, {"Enpitu_Oto"}, false, 38, nullptr},
    {"AKezuri_ari", 3, {"haveItem13"}, "tama6_In", 1, {"push1"}, false, 35, nullptr},
    {"AKaki_ari", 4, {"tama3_In"}, "tama4_In", 1, {"Enpitu_Oto"}, false, -1, nullptr},
    {"AMizu", 5, {}, "water_In", 1, {"water_Oto"}, true, 31, nullptr},
    {"ADanro", 5, {"water_In"}, "water2_In", 1, {"water_Oto"}, true, -1, nullptr},
    {"ADanro", 2, {"water2_In"}, "tama9_In", 1, {"tuti_Oto"}, true, -1, nullptr},
    {"AWine_ari", 5, {"tama5_In"}, "wine_In", 1, {"wine_Oto"}, false, -1, nullptr},
    {"AHandle_ari", 6, {}, "tama7_In", 1, {"push1"}, false, -1, nullptr},
    {"AKori_ari", 7, {}, "tama8_In", 1, {"push1"}, false, -1, &ItemManager::Tama8Hiki_Go},
    {"AKugi", 7, {}, "tama10_In", 1, {"Ki_Oto"}, false, -1, nullptr},
    {"ARope", 7, {"haveItem27"}, "tama14_In", 1, {"push1"}, false, -1, nullptr},
    {"AKori", 0, {"Kori_in"}, "Kori_in", 0, {"push1", "Tetu_Oto"}, true, -1, nullptr},
    {"AKori", 8, {}, "Kori_in", 1, {"Tetu_Oto", "push1"}, false, -1, nullptr},
    {"ATKori2", 8, {}, "tama15_In", 1, {"push1", "Tetu_Oto"}, false, -1, nullptr},
    {"AEmeraru", 8, {}, "Panel1_In[0]", 1, {"push1"}, false, -1, nullptr},
    {"AEmeraru", 9, {}, "Panel1_In[1]", 1, {"push1"}, false, -1, nullptr},
    {"AUeCandle_ari", 9, {}, "tama11_In", 1, {"fire_Oto"}, false, -1, nullptr},
    {"AFire", 4, {"haveItem14"}, "fire_In", 1, {"fire_Oto"}, true, 33, nullptr},
    {"ACandle_ari", 4, {"fire_In"}, "fire2_In", 1, {"fire_Oto"}, false, -1, &ItemManager::CandleTenka_Go},
    {"ACakei", 3, {"haveItem23"}, "tama13_In", 1, {"push1"}, false, -1, nullptr},
    {"ANezi", 2, {"tama12_In"}, "nezi_In", 1, {"push1"}, false, -1, nullptr},
    {"ANezi2", 2, {"tama12_In"}, "nezi2_In", 1, {"push1"}, false, -1, nullptr},
};

// Prepare() sets the scene for a row, Use() calls its handler, and UseInVain() does the same while
// expecting that nothing happens.
class ItemUse : public InventoryTest {
protected:
    // Sets every field in needs except the withheld one, on top of a full reset, so it can be
    // called again before each attempt of the same row. It leaves the selection to the caller. The
    // sounds are cleared last, so nothing from the preparation is counted.
    void Prepare(const UseCase& c, const std::string& withheld) {
        im().All();
        for (const auto& n : c.needs)
            if (n != withheld) Write(n, "1");
        // Hidden first, so that finding the object active later proves the handler showed it. The
        // member pointer is null for rows without a delay and must be tested before use.
        if (c.timed) (im().*c.timed)->SetActive(false);
        im().Push_About_Item_End();
        mm().NoBack_In = 0;
        t.sound.played.clear();
    }
    std::string Flag(const UseCase& c) { return Read(c.flag); }
    void Use(const UseCase& c) { t.Call("ItemManager." + std::string(c.handler)); }
    /// Uses the spot and expects nothing to change.
    void UseInVain(const UseCase& c, int selection) {
        std::string before = Flag(c);
        Use(c);
        EXPECT_EQ(Flag(c), before);
        EXPECT_TRUE(t.sound.played.empty());
        // A refused use must leave the selection as it was, so the caller passes in the slot it
        // had set.
        EXPECT_EQ(im().item_Flame_Set, selection);
        EXPECT_FALSE(PanelOpen());
        EXPECT_EQ(mm().NoBack_In, 0);
    }
};

// Each row is tried with no selection, then once for every guard left out, then with everything
// met, and finally a second time. A row with two guards would get two refused attempts, each with
// only one field missing.
TEST_F(ItemUse, EverySpotActsOnlyWithItsSlotAndGuards) {
    Start();
    for (const UseCase& c : kCases) {
        SCOPED_TRACE(std::string(c.handler) + " with slot " + std::to_string(c.slot));
        // For a row that takes any selection, slot 3 is used because AKori does nothing with it
        // while Kori_in is 0, so the attempt without the guard is still refused.
        int slot = c.slot == 0 ? 3 : c.slot;
        // Rows for any selection skip this attempt, since having no slot selected is a valid way
        // to use them.
        if (c.slot != 0) {
            Prepare(c, "");
            im().item_Flame_Set = 0;
            UseInVain(c, 0);
        }
        for (const auto& withheld : c.needs) {
            SCOPED_TRACE("without " + withheld);
            Prepare(c, withheld);
            im().item_Flame_Set = slot;
            UseInVain(c, slot);
        }

        Prepare(c, "");
        // Set after Prepare() and directly in the field, because the slots may be empty and
        // Select() would then refuse.
        im().item_Flame_Set = slot;
        Use(c);
        EXPECT_EQ(t.sound.played, c.sounds);
        EXPECT_EQ(im().item_Flame_Set, c.keepsSelection ? slot : 0);
        if (!c.keepsSelection) {
            EXPECT_EQ(im().Item_Flame->LocalPosition(), (Vec3{300, -252, 0}));
        }
        if (c.closeUp >= 0) {
            EXPECT_TRUE(PanelOpen());
            EXPECT_EQ(CloseUp(), c.closeUp);
        } else {
            EXPECT_FALSE(PanelOpen());
        }
        // The object is visible and going back is blocked from the first moment, while the flag
        // waits: still 0 after 58 frames, set by frame 61.
        if (c.timed) {
            EXPECT_TRUE((im().*c.timed)->ActiveSelf());
            EXPECT_EQ(Flag(c), "0");
            EXPECT_EQ(mm().NoBack_In, 1);
            t.Advance(1.0 - 2.0 / 60);
            EXPECT_EQ(Flag(c), "0");
            t.Frames(3);
            EXPECT_EQ(mm().NoBack_In, 0);
        }
        // Placed after the wait, so the same check serves the immediate and the timed rows.
        EXPECT_EQ(Flag(c), std::to_string(c.value));

        if (c.flag != "Kori_in") {  // the ice spot goes back and forth; every other spot acts once
            t.sound.played.clear();
            // Selected again because the first use may have cleared it; otherwise the silence
            // would only show that no slot was selected.
            im().item_Flame_Set = slot;
            Use(c);
            EXPECT_TRUE(t.sound.played.empty());
            // Longer than the one-second delay, so a sequence started by mistake would have run
            // its course by the time the next row begins.
            t.Advance(1.1);
            EXPECT_EQ(mm().NoBack_In, 0);
        }
    }
}

// Laying the warmer down clears the selection, so the second call runs with none and still takes
// it back. The overlay follows Kori_in at each tick, and the two sounds play in reverse order on
// the way back.
TEST_F(ItemUse, TheWarmerIsLaidOnTheIceAndTakenBackWithoutASelection) {
    Start();
    Hold({18});
    t.Frames(1);
    Select(8);
    t.Call("ItemManager.AKori");
    EXPECT_EQ(im().Kori_in, 1);
    EXPECT_EQ(im().item_Flame_Set, 0);
    t.Frames(1);
    EXPECT_TRUE(Overlay(8));
    t.Call("ItemManager.AKori");
    EXPECT_EQ(im().Kori_in, 0);
    t.Frames(1);
    EXPECT_FALSE(Overlay(8));
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Tetu_Oto", "push1", "push1", "Tetu_Oto"}));
}

// AMizu sets the water_In that ADanro asks for and leaves slot 5 selected, so the two calls work
// back to back with neither a new selection nor a tick between them.
TEST_F(ItemUse, WaterIsDrawnAndPouredWithoutReselecting) {
    Start();
    Hold({5});
    t.Frames(1);
    Select(5);
    t.Call("ItemManager.AMizu");
    t.Call("ItemManager.ADanro");
    EXPECT_EQ(im().water2_In, 1);
    EXPECT_EQ(im().item_Flame_Set, 5);
}

}  // namespace
}  // namespace hl::test
