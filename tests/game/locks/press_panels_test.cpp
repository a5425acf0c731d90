// The press-order panels: key flashes, panel 1's code and the panels that clear it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lock_scene.h"

namespace hl::test {
namespace {

// Presses keys on the four panels and follows two separate results: the code in buttonNo and the
// short flash of the key. On panel 1 the next code depends on the key and on the value already
// standing; a press on panels 2 to 4 puts it at 0. The flash and its sound stop once the panel's
// container is open, while the effect on the code goes on. A delayed call ends the flash, so the
// tests move the clock before checking that it is gone.
struct PressCase {
    std::string what;
    int start;                // buttonNo before the first press
    std::vector<int> keys;    // keys of panel 1 pressed
    std::vector<int> codes;   // buttonNo after each press
};

// By the table, key 1 gives 1 from any value, key 2 moves 1 to 2 and 3 to 4, and key 3 moves 2 to
// 3 and 4 to 5; other presses give 0. The wrong keys 2, 1, 3, 1, 2, 2 thus read 0, 1, 0, 1, 2, 0.
TEST(PressPanels, PanelOneCodeFollowsItsTablePressByPress) {
    const std::vector<PressCase> cases = {
        {"the code", 0, {1, 2, 3, 2, 3}, {1, 2, 3, 4, 5}},
        {"key 1 restarts from any value", 4, {1, 1}, {1, 1}},
        {"wrong keys drop to 0", 0, {2, 1, 3, 1, 2, 2}, {0, 1, 0, 1, 2, 0}},
        {"after 5, key 2", 5, {2}, {0}},
        {"after 5, key 3", 5, {3}, {0}},
        {"after 5, key 1", 5, {1}, {1}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        bp.buttonNo = c.start;
        // The expected codes are read by the same index, so a row needs one code for each key.
        for (size_t i = 0; i < c.keys.size(); ++i) {
            t.Tap("APush_Tika1_" + std::to_string(c.keys[i]));
            EXPECT_EQ(bp.buttonNo, c.codes[i]) << "after press " << i + 1;
        }
    }
}

TEST(PressPanels, AKeyFlashesForAFifthOfASecondAndTheFirstResetEndsEveryFlash) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    t.Tap("APush_Tika1_1");
    EXPECT_TRUE(bp.Tika1_Go[0]->ActiveSelf());
    t.Advance(0.1);
    t.Tap("APush_Tika1_2");
    EXPECT_TRUE(bp.Tika1_Go[1]->ActiveSelf());
    t.Advance(0.1);  // the first reset hides both
    EXPECT_FALSE(bp.Tika1_Go[0]->ActiveSelf());
    EXPECT_FALSE(bp.Tika1_Go[1]->ActiveSelf());
    // Key 2's own reset is still due about 0.1 s later; it must run without harm and leave nothing
    // pending.
    t.Advance(0.2);
    EXPECT_EQ(t.world->Calls().Pending(), 0u);
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Suzu_Oto", "Suzu_Oto"}));
}

TEST(PressPanels, OnceOpenPanelOneNeitherFlashesNorSoundsButStillCounts) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    // t2open is the flag of the opening that takes panel 1's code 5.
    t.SetField("MoveManager.t2open", "1");
    TapAll(t, {"APush_Tika1_1", "APush_Tika1_2"});
    EXPECT_EQ(bp.buttonNo, 2);
    for (const auto& flash : bp.Tika1_Go) EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(t.world->Calls().Pending(), 0u);
}

TEST(PressPanels, PanelsTwoToFourFlashAndClearTheCodeEvenWhenOpen) {
    struct Panel {
        std::string taps;
        // A pointer to member lets the same test body read each panel's own flash list.
        std::vector<hl::ObjectRef> ButtonPassManager::*flashes;
    };
    for (const Panel& p : {Panel{"Push_Tika2_", &ButtonPassManager::Tika2_Go},
                           Panel{"Push_Tika3_", &ButtonPassManager::Tika3_Go},
                           Panel{"Push_Tika4_", &ButtonPassManager::Tika4_Go}}) {
        SCOPED_TRACE(p.taps);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        bp.buttonNo = 1;
        t.Tap(p.taps + "6");
        EXPECT_EQ(bp.buttonNo, 0);
        EXPECT_TRUE((bp.*p.flashes)[5]->ActiveSelf());
        t.Advance(0.22);
        EXPECT_FALSE((bp.*p.flashes)[5]->ActiveSelf());
        EXPECT_EQ(t.sound.played, std::vector<std::string>{"push2"});

        t.SetField("MoveManager.t1open", "1");
        bp.buttonNo = 1;
        t.Tap(p.taps + "1");
        EXPECT_EQ(bp.buttonNo, 0);
        EXPECT_FALSE((bp.*p.flashes)[0]->ActiveSelf());
        // Still the one sound from the first press.
        EXPECT_EQ(t.sound.played.size(), 1u);
    }
}

}  // namespace
}  // namespace hl::test
