// Every lock solved by taps from the scene's start leaves the code its opening takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lock_scene.h"

namespace hl::test {
namespace {

// Solves locks by tapping alone, then taps an opening that takes the code they leave. Turns and
// Keys spell out the taps of a table row: Turns takes a count per dial, so {0, 3, 2, 1} leaves
// dial 1 alone and taps dial 2 three times, dial 3 twice and dial 4 once. Each row runs in a world
// of its own, so no code, flag or dial position reaches the next row. The opening must raise its
// flag and put buttonNo back to 0.
std::vector<std::string> Turns(const std::string& dialStem, const std::vector<int>& answer) {
    std::vector<std::string> taps;
    for (size_t d = 0; d < answer.size(); ++d)
        for (int i = 0; i < answer[d]; ++i) taps.push_back(dialStem + std::to_string(d + 1));
    return taps;
}

// Here the numbers are key names, not counts. Order and repeats are kept, because a press panel's
// code depends on them: {1, 2, 3, 2, 3} becomes five taps in that order.
std::vector<std::string> Keys(const std::string& stem, const std::vector<int>& keys) {
    std::vector<std::string> taps;
    for (int k : keys) taps.push_back(stem + std::to_string(k));
    return taps;
}

// Several rows use AButton_Pass_Open1, which wants code 1 and no further condition, so its flag
// going up shows that the lock left 1.
struct Solution {
    std::string lock;
    std::vector<std::string> taps;
    std::string opening;
    std::string flag;
    std::vector<std::string> conditions;  // fields set to 1 beforehand
};

TEST(LockSolutions, EachSolutionOpensItsContainer) {
    const std::vector<Solution> solutions = {
        {"picture dial 1", Turns("APush_Change1_", {0, 3, 2, 1}), "AButton_Pass_Open1", "t1open", {}},
        {"picture dial 2", Turns("APush_Change2_", {8, 1, 4, 3}), "AButton_Pass_Open4", "t4open",
         {"ItemManager.haveItem7", "ItemManager.tama4_In"}},
        {"picture dial 3", Turns("Push_Change3_", {5, 5, 5, 5}), "AButton_Pass_Open1", "t1open", {}},
        {"picture dial 4", Turns("Push_Change4_", {5, 5, 5, 5}), "AButton_Pass_Open1", "t1open", {}},
        {"picture dial 5", Turns("Push_Change5_", {5, 5, 5, 5}), "AButton_Pass_Open1", "t1open", {}},
        {"colour dial 1", Turns("APush_Iroiro1_", {2, 3, 1}), "AButton_Pass_Open9", "t9open",
         {"ItemManager.haveItem19"}},
        {"colour dial 2", Turns("APush_Iroiro2_", {2, 3, 1}), "AButton_Pass_Open12", "t12open", {}},
        {"colour dial 3", Turns("Push_Iroiro3_", {3, 5, 5, 5}), "AButton_Pass_Open1", "t1open", {}},
        {"lamp panel 1", Keys("APush_Tentou1_", {2, 3, 4}), "AButton_Pass_Open7", "t7open", {"ItemManager.fire2_In"}},
        {"lamp panel 2", Keys("APush_Tentou2_", {1, 4, 3, 2}), "AButton_Pass_Open10", "t10open",
         {"ItemManager.tama13_In"}},
        {"lamp panel 3", Keys("APush_Tentou3_", {2, 3, 4, 6}), "AButton_Pass_Open5", "t5open", {"ItemManager.wine_In"}},
        {"lamp panel 4", Keys("Push_Tentou4_", {2, 3, 4, 5, 6}), "AButton_Pass_Open1", "t1open", {}},
        {"press panel 1", Keys("APush_Tika1_", {1, 2, 3, 2, 3}), "AButton_Pass_Open2", "t2open",
         {"ItemManager.tama2_In"}},
        {"code panel 1", {"AButtonPass1_2", "AButton1_1", "AButton1_1", "AButtonPass1_2", "AButtonPass1_2"},
         "AButton_Pass_Open6", "t6open", {}},
        {"code panel 2", Keys("ButtonPass2_", {1, 1, 1, 2, 2}), "AButton_Pass_Open3", "t3open", {}},
        {"code panel 3", Keys("AButtonPass3_", {1, 2, 3, 1, 3}), "AButton_Pass_Open8", "t8open",
         {"MoveManager.Handle_In"}},
    };
    for (const Solution& s : solutions) {
        SCOPED_TRACE(s.lock);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        // The taps do not provide these fields, and the opening refuses even the right code
        // without them.
        for (const std::string& c : s.conditions) t.SetField(c, "1");
        TapAll(t, s.taps, 0.25);  // slower than the code panels' pressed look
        t.Tap(s.opening);
        EXPECT_EQ(t.Field("MoveManager." + s.flag), "1");
        // The opening uses the code up, so it cannot serve another one.
        EXPECT_EQ(t.Get<ButtonPassManager>("ButtonPassManager").buttonNo, 0);
    }
}

// The candles end on 6, which no opening takes; on the way they pass 1 and 5.
TEST(LockSolutions, TheCandlesPassCodesThatOpeningsTake) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    // Stops one candle short: after five taps the code stands at 5, which AButton_Pass_Open3
    // takes, and the sixth would move it on to 6.
    TapAll(t, Keys("Push_Candle_", {1, 2, 3, 4, 5}));
    t.Tap("AButton_Pass_Open3");
    EXPECT_EQ(t.Field("MoveManager.t3open"), "1");
}

}  // namespace
}  // namespace hl::test
