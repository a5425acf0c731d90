// The candle order lock: the code it steps through, its delayed reset and its guards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/inventory/item_manager.h"
#include "lock_scene.h"

namespace hl::test {
namespace {

constexpr int kClear = 0;  // in a press list: the code is cleared, as a back tap does

struct CandleCase {
    std::string what;
    std::vector<int> presses;  // candles 1 to 6, or kClear
    std::vector<int> codes;    // buttonNo after each press
    bool resets;               // all six go out 0.38 s after the last press
};

TEST(CandleLock, CodeFollowsTheOrderPressByPress) {
    const std::vector<CandleCase> cases = {
        {"in order", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, false},
        {"candle 3 first keeps candle 1 from counting", {3, 1}, {0, 0}, false},
        {"a gap stops the count", {1, 3, 2}, {1, 1, 1}, false},
        {"lit candle 1 tapped again starts afresh", {1, kClear, 1}, {1, 0, 1}, false},
        {"a cleared code is not picked up again", {1, 2, 3, kClear, 4, 5, 6}, {1, 2, 3, 0, 0, 0, 0}, true},
        {"all six out of order", {2, 1, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}, true},
        {"solved, then tapped again", {1, 2, 3, 4, 5, 6, 6}, {1, 2, 3, 4, 5, 6, 6}, true},
    };
    for (const CandleCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        for (size_t i = 0; i < c.presses.size(); ++i) {
            if (c.presses[i] == kClear)
                bp.buttonNo = 0;
            else
                t.Tap("Push_Candle_" + std::to_string(c.presses[i]));
            EXPECT_EQ(bp.buttonNo, c.codes[i]) << "after press " << i + 1;
        }
        EXPECT_EQ(t.world->Calls().Pending(), c.resets ? 1u : 0u);
    }
}

TEST(CandleLock, LightingShowsTheFlameOnceAndSoundsOnce) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    TapAll(t, {"Push_Candle_2", "Push_Candle_2"});
    EXPECT_EQ(bp.Candle_In, (std::vector<int32_t>{0, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(bp.Candle_Go[1]->ActiveSelf());
    EXPECT_FALSE(bp.Candle_Go[0]->ActiveSelf());
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"fire"});
}

TEST(CandleLock, AllSixOutOfOrderGoOutAfterTheDelay) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    TapAll(t, {"Push_Candle_1", "Push_Candle_2", "Push_Candle_4", "Push_Candle_3", "Push_Candle_5"});
    bp.buttonNo = 2;  // a wrong step never lowers the code
    t.Tap("Push_Candle_6");
    t.Advance(0.35);
    EXPECT_EQ(bp.Candle_In, std::vector<int32_t>(6, 1));
    EXPECT_EQ(bp.buttonNo, 2);
    t.Advance(0.05);
    EXPECT_EQ(bp.Candle_In, std::vector<int32_t>(6, 0));
    EXPECT_EQ(bp.buttonNo, 0);
    for (const auto& flame : bp.Candle_Go) EXPECT_FALSE(flame->ActiveSelf());
    EXPECT_EQ(t.sound.Count("fire"), 6u);
}

TEST(CandleLock, EveryTapOnSixLitSchedulesOneMoreResetThatPutsOutLaterCandles) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    TapAll(t, {"Push_Candle_6", "Push_Candle_5", "Push_Candle_4", "Push_Candle_3", "Push_Candle_2", "Push_Candle_1"});
    t.Advance(0.2);
    t.Tap("Push_Candle_1");  // a second reset, 0.2 s after the first
    t.Advance(0.25);         // the first has run
    ASSERT_EQ(bp.Candle_In, std::vector<int32_t>(6, 0));
    t.Tap("Push_Candle_1");
    EXPECT_EQ(bp.buttonNo, 1);
    t.Advance(0.2);  // the second runs and puts the new flame out too
    EXPECT_EQ(bp.Candle_In[0], 0);
    EXPECT_FALSE(bp.Candle_Go[0]->ActiveSelf());
    EXPECT_EQ(bp.buttonNo, 0);
}

TEST(CandleLock, IgnoresTapsWhileAnItemIsSelectedOrTheBoxIsOpen) {
    for (std::string guard : {"ItemManager.item_Flame_Set", "MoveManager.t1open"}) {
        SCOPED_TRACE(guard);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        t.SetField(guard, guard == "MoveManager.t1open" ? "1" : "3");
        t.Tap("Push_Candle_1");
        EXPECT_EQ(bp.Candle_In[0], 0);
        EXPECT_FALSE(bp.Candle_Go[0]->ActiveSelf());
        EXPECT_EQ(bp.buttonNo, 0);
        EXPECT_TRUE(t.sound.played.empty());
    }
}

// Candle_In is indexed 0 to 5: it is made with six entries and a scene must give six.
TEST(CandleLock, StateListHoldsAllSixCandles) {
    TestWorld t;
    EXPECT_EQ(ButtonPassManager().Candle_In.size(), 6u);
    EXPECT_EQ(t.registry.Find("ButtonPassManager")->FindField("Candle_In")->minCount, 6u);
    auto problems = t.Problems(R"(
objects:
  - name: ButtonPassManager
    sound_player: true
    components: {ButtonPassManager: {Candle_In: [0, 0, 0, 0]}}
)");
    bool named = false;
    for (const auto& p : problems) named = named || p.find("Candle_In") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace hl::test
