// Picking items up: the plain pickups, the items lying in the room, and the three
// pickups that take another item, with their delays and the back-blocking flag.
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace hl::test {
namespace {

// Exercises picking items up through ItemManager operations called by name. A typical test starts
// the scene, marks items as held, runs a frame and selects a slot, then calls a pickup and reads
// the held flags, the selection, the sounds and the close-up panel. Delayed pickups are bracketed
// by AlmostWait() and Finish(), so the state is seen shortly before and shortly after the delay
// ends. During such a delay NoBack_In is 1, and it is back at 0 once the item has arrived.
class ItemPickups : public InventoryTest {
protected:
    void Pick(int n) { t.Call("ItemManager.Push_Item" + std::to_string(n) + "Get"); }
    bool Shown(const std::string& field) { return Linked(field).ActiveSelf(); }
    /// Runs to just before `seconds` after the tap's frame; the rest runs with Finish().
    void AlmostWait(double seconds) { t.Advance(seconds - 2.0 / 60); }
    // AlmostWait() stops 2/60 s short, so three frames end one frame past the due time. At 60
    // frames a second, a 1 s delay is looked at after 58 frames and again after 61.
    void Finish() { t.Frames(3); }
};

TEST_F(ItemPickups, EveryPlainPickupTakesItsItemOnceAndLeavesTheRestAlone) {
    Start();
    Hold({4});
    t.Frames(1);
    Select(4);
    for (int n = 1; n <= 30; ++n) {
        // Item 27 has conditions of its own, item 26 and slot 6, and slot 4 stays selected here;
        // its flag must still be 0 after the loop.
        if (n == 27) continue;
        t.sound.played.clear();
        Pick(n);
        // The second call must do nothing. The sounds were cleared for this item, so a repeated
        // pickup would show up as a second "ItemGet".
        Pick(n);
        EXPECT_EQ(im().HaveItem(n), 1) << "item " << n;
        std::vector<std::string> expected;
        if (n != 4) expected = {"ItemGet"};  // item 4 was held already
        EXPECT_EQ(t.sound.played, expected) << "item " << n;
    }
    EXPECT_EQ(im().haveItem27, 0);
    EXPECT_EQ(im().item_Flame_Set, 4);
    EXPECT_FALSE(PanelOpen());
}

TEST_F(ItemPickups, ItemsInPlaceDisappearOrAppearAtTheNextTick) {
    struct Case {
        const char* object;
        bool before, after;
    };
    const Case cases[] = {{"Item5_Ari", true, false},    {"Item19_Ari", true, false}, {"Item19_Ari2", true, false},
                          {"Item26_Ari", false, true},   {"Item26_Ari2", false, true}, {"Item27_Ari", true, false},
                          {"Item27_Ari2", false, true},  {"Item30_Ari", true, false}, {"Item15_Ari2", true, false},
                          {"Item28_Ari2", true, false},  {"Item28_Ari3", true, false}, {"Item30_Ari3", true, false},
                          {"Item12_Ari2", true, false},  {"Item21_Ari3", true, false},
                          {"Item18_Ari2", true, false},  {"Item18_Ari3", true, false},
                          {"Item13_Ari2", true, false},  {"Item13_Ari4", true, false},
                          {"Item17_Ari3", true, false},  {"Item17_Ari4", true, false},
                          {"Item9_Ari2", true, false}};
    Start();
    for (const Case& c : cases) EXPECT_EQ(Shown(c.object), c.before) << c.object;
    // HaveItem() gives access to the flag itself, so no pickup runs: the objects have to follow
    // the flags alone.
    for (int n = 1; n <= 30; ++n) im().HaveItem(n) = 1;
    t.Frames(1);
    for (const Case& c : cases) EXPECT_EQ(Shown(c.object), c.after) << c.object;
}

TEST_F(ItemPickups, TheKnifeNeedsTheTwistKeySelectedAndComesASecondLater) {
    Start();
    Hold({5});
    t.Frames(1);
    Select(5);
    t.Call("ItemManager.ANaihuGet_ari");  // slot 5 shows item 5, not the twist key
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(im().item_Flame_Set, 5);

    // Slot 5 is still selected after the refused call, so holding item 15 is the one change that
    // makes the same call succeed.
    Hold({15});
    t.Call("ItemManager.ANaihuGet_ari");
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"Hineri_Oto"});
    // The selection and its frame are reset by the call itself. The item, the panel and the
    // release of NoBack_In wait for the delay.
    EXPECT_EQ(im().item_Flame_Set, 0);
    EXPECT_EQ(im().Item_Flame->LocalPosition(), (Vec3{300, -252, 0}));
    EXPECT_EQ(mm().NoBack_In, 1);
    AlmostWait(1.0);
    EXPECT_EQ(im().haveItem26, 0);
    EXPECT_EQ(mm().NoBack_In, 1);
    Finish();
    EXPECT_EQ(im().haveItem26, 1);
    EXPECT_EQ(mm().NoBack_In, 0);
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Hineri_Oto", "ItemGet"}));
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(CloseUp(), 26);
    EXPECT_TRUE(Shown("Item26_Ari"));
    EXPECT_TRUE(Overlay(5));  // the twist key is used up
}

TEST_F(ItemPickups, TheKeyBladeIsRakedOutWithWhicheverItemSlotTwoShows) {
    Start();
    Hold({2, 12});
    t.Frames(1);
    Select(2);
    t.Call("ItemManager.AKagiGet_ari");
    EXPECT_TRUE(im().Hikaki_Go->ActiveSelf());
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(im().item_Flame_Set, 0);
    EXPECT_EQ(mm().NoBack_In, 1);
    t.Call("ItemManager.AKagiGet_ari");  // the selection is gone: nothing more is scheduled
    AlmostWait(2.0);
    EXPECT_EQ(im().haveItem3, 0);
    Finish();
    EXPECT_EQ(im().haveItem3, 1);
    EXPECT_EQ(mm().NoBack_In, 0);
    EXPECT_FALSE(im().Hikaki_Go->ActiveSelf());
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"ItemGet"});
    EXPECT_EQ(CloseUp(), 3);

    // With item 3 already held, the same slot and call start no new wait and do not use up the
    // selection.
    Select(2);
    t.Call("ItemManager.AKagiGet_ari");
    EXPECT_EQ(im().item_Flame_Set, 2);
    EXPECT_EQ(mm().NoBack_In, 0);
}

TEST_F(ItemPickups, TheHookNeedsTheKnifeAndSlotSix) {
    struct Case {
        const char* what;
        bool knife;
        int slot;
        bool taken;
    };
    // The rows share one world, so the successful row must come last: haveItem27 stays 1 after it,
    // and a refused row expects 0.
    const Case cases[] = {{"no knife yet", false, 6, false}, {"wrong slot", true, 5, false}, {"knife in slot 6", true, 6, true}};
    Start();
    Hold({5, 6});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        im().haveItem26 = c.knife ? 1 : 0;
        t.Frames(1);
        Select(c.slot);
        t.sound.played.clear();
        t.Call("ItemManager.Push_Item27Get");
        EXPECT_EQ(im().haveItem27, c.taken ? 1 : 0);
        EXPECT_EQ(im().item_Flame_Set, c.taken ? 0 : c.slot);
        EXPECT_EQ(t.sound.played, c.taken ? (std::vector<std::string>{"ItemGet", "push1"}) : std::vector<std::string>{});
    }
    EXPECT_EQ(CloseUp(), 27);
    // Item 26 is still held and slot 6 is selected again, just as in the successful row; what
    // differs is that item 27 is now held, so the call stays silent.
    im().item_Flame_Set = 6;  // the knife's slot is covered by its overlay now
    t.sound.played.clear();
    t.Call("ItemManager.Push_Item27Get");
    EXPECT_TRUE(t.sound.played.empty());
}

}  // namespace
}  // namespace hl::test
