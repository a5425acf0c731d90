// The lamp panels: toggle panels solved by a pattern, and panel 2 lit in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lock_scene.h"

namespace hl::test {
namespace {

// Solves the lamp panels by taps in a freshly loaded lock scene, then compares lamp states, lamp
// objects, sounds and the shared code buttonNo. Each toggle panel is a row of pointers to
// ButtonPassManager's arrays, so one test body serves panels kept in different fields. Panel 2 is
// driven by rows of taps and expected codes instead, because there the order counts and a delayed
// call puts the lamps out. The tests write buttonNo directly where they need a code left over from
// elsewhere.
struct TogglePanel {
    std::string taps;  // tap operations without the lamp number
    std::vector<int32_t> ButtonPassManager::*states;
    std::vector<hl::ObjectRef> ButtonPassManager::*lamps;
    std::vector<hl::ObjectRef> ButtonPassManager::*wideLamps;  // as a wider view sees them, or nullptr
    std::vector<int> answer;  // lamps 1 to n
    // Name of the MoveManager field that makes the panel ignore taps once it is 1.
    std::string guard;
    std::string sound;
};

const std::vector<TogglePanel>& TogglePanels() {
    static const std::vector<TogglePanel> panels = {
        {"APush_Tentou1_", &ButtonPassManager::Tentou1_In, &ButtonPassManager::Tentou1_Go,
         &ButtonPassManager::Tentou1Hiki_Go, {0, 1, 1, 1, 0}, "t7open",
         "push2"},
        {"APush_Tentou3_", &ButtonPassManager::Tentou3_In, &ButtonPassManager::Tentou3_Go,
         &ButtonPassManager::Tentou3Hiki_Go, {0, 1, 1, 1, 0, 1},
         "t5open", "push1"},
        {"Push_Tentou4_", &ButtonPassManager::Tentou4_In, &ButtonPassManager::Tentou4_Go, nullptr, {0, 1, 1, 1, 1, 1}, "t1open",
         "push2"},
    };
    return panels;
}

// Entry i stands for lamp i + 1, so {0, 1, 1, 1, 0} gives the taps for lamps 2, 3 and 4.
std::vector<std::string> LampsOn(const TogglePanel& p) {
    std::vector<std::string> taps;
    for (size_t i = 0; i < p.answer.size(); ++i)
        if (p.answer[i]) taps.push_back(p.taps + std::to_string(i + 1));
    return taps;
}

TEST(LampPanels, TogglePanelsAreSolvedByTheirPatternAndStaySolved) {
    for (const TogglePanel& p : TogglePanels()) {
        SCOPED_TRACE(p.taps);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        std::vector<std::string> on = LampsOn(p);
        for (size_t i = 0; i < on.size(); ++i) {
            // Checked before each tap: a pattern lit only in part must not set the code.
            EXPECT_EQ(bp.buttonNo, 0);
            t.Tap(on[i]);
        }
        EXPECT_EQ(bp.buttonNo, 1);
        for (size_t i = 0; i < p.answer.size(); ++i) {
            EXPECT_EQ((bp.*p.states)[i], p.answer[i]) << "lamp " << i + 1;
            EXPECT_EQ((bp.*p.lamps)[i]->ActiveSelf(), p.answer[i] == 1) << "lamp " << i + 1;
            if (p.wideLamps) {
                EXPECT_EQ((bp.*p.wideLamps)[i]->ActiveSelf(), p.answer[i] == 1) << "wide lamp " << i + 1;
            }
        }
        EXPECT_EQ(t.sound.Count(p.sound), on.size());

        t.Tap(on[0]);  // off again: the code stays
        // The first lamp tapped is lamp 2 in all three rows, hence the fixed index 1; a row whose
        // answer lights lamp 1 would need another.
        EXPECT_EQ((bp.*p.states)[1], 0);
        EXPECT_FALSE((bp.*p.lamps)[1]->ActiveSelf());
        if (p.wideLamps) {
            EXPECT_FALSE((bp.*p.wideLamps)[1]->ActiveSelf());
        }
        EXPECT_EQ(bp.buttonNo, 1);

        bp.buttonNo = 0;  // as a back tap leaves it
        // Only lamp 2 was missing, so relighting it completes the pattern and sets the code again.
        t.Tap(on[0]);
        EXPECT_EQ(bp.buttonNo, 1);

        t.SetField("MoveManager." + p.guard, "1");
        t.sound.played.clear();
        bp.buttonNo = 0;
        // Two taps would put lamp 2 out and light it again, so its state alone proves little; the
        // code still at 0 and the empty sound list show that both were ignored.
        t.Tap(on[0]);
        t.Tap(on[0]);
        EXPECT_EQ((bp.*p.states)[1], 1);
        EXPECT_EQ(bp.buttonNo, 0);
        EXPECT_TRUE(t.sound.played.empty());
    }
}

TEST(LampPanels, PanelOneNeverReadsItsSixthLamp) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    bp.Tentou1_In.resize(6);
    bp.Tentou1_In[5] = 1;
    TapAll(t, {"APush_Tentou1_2", "APush_Tentou1_3", "APush_Tentou1_4"});
    EXPECT_EQ(bp.buttonNo, 1);
}

// Each code belongs to the tap at the same index. Tapping 1, 3, 4, 2 gives 1, 0, 0, 0: lamp 3
// comes where 4 is due, and the later taps do not bring the code back.
struct OrderCase {
    std::string what;
    std::vector<int> lamps;  // lamps of panel 2 tapped
    std::vector<int> codes;  // buttonNo after each tap
    bool resets;             // all four go out 0.2 s after the last tap
};

TEST(LampPanels, PanelTwoCodeFollowsTheOrderTapByTap) {
    const std::vector<OrderCase> cases = {
        {"in order", {1, 4, 3, 2}, {1, 2, 3, 4}, false},
        {"lamp 2 first", {2}, {0}, false},
        {"lit lamp tapped again drops the code", {1, 4, 4, 3, 2}, {1, 2, 0, 0, 0}, true},
        {"out of order", {1, 3, 4, 2}, {1, 0, 0, 0}, true},
        {"solved, then tapped again", {1, 4, 3, 2, 1}, {1, 2, 3, 4, 4}, true},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        // After a code of 3, lamp 2 would be next in the order 1, 4, 3, 2, yet as a first tap it
        // must give 0, not 4.
        bp.buttonNo = 3;  // left by another lock
        for (size_t i = 0; i < c.lamps.size(); ++i) {
            t.Tap("APush_Tentou2_" + std::to_string(c.lamps[i]));
            EXPECT_EQ(bp.buttonNo, c.codes[i]) << "after tap " << i + 1;
        }
        EXPECT_EQ(t.world->Calls().Pending(), c.resets ? 1u : 0u);
    }
}

TEST(LampPanels, PanelTwoLightsOnlyAndGoesOutAfterAWrongOrder) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    TapAll(t, {"APush_Tentou2_2", "APush_Tentou2_2", "APush_Tentou2_1", "APush_Tentou2_3", "APush_Tentou2_4"});
    // Five taps make four sounds: the second tap on lamp 2, already lit, is silent.
    EXPECT_EQ(t.sound.played, std::vector<std::string>(4, "Ki_Oto"));
    t.Advance(0.17);
    EXPECT_EQ(bp.Tentou2_In, std::vector<int32_t>(4, 1));
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(bp.Tentou2_Go[i]->ActiveSelf());
    bp.buttonNo = 2;
    // 0.17 + 0.05 = 0.22 s, just past the 0.2 s delay; the reset also clears the code of 2 written
    // during the wait.
    t.Advance(0.05);
    EXPECT_EQ(bp.Tentou2_In, std::vector<int32_t>(4, 0));
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(bp.Tentou2_Go[i]->ActiveSelf());
    EXPECT_EQ(bp.buttonNo, 0);
    EXPECT_EQ(t.sound.played.size(), 4u);
}

TEST(LampPanels, PanelTwoIgnoresTapsOnceItsBoxIsOpen) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    t.SetField("MoveManager.t10open", "1");
    // An accepted tap on lamp 1 would turn this 3 into 1.
    bp.buttonNo = 3;
    t.Tap("APush_Tentou2_1");
    EXPECT_EQ(bp.Tentou2_In[0], 0);
    EXPECT_EQ(bp.buttonNo, 3);
    EXPECT_TRUE(t.sound.played.empty());
}

}  // namespace
}  // namespace hl::test
