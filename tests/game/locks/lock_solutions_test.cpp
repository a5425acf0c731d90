// Every lock solved by taps from the scene's start leaves the code its opening takes; a
// state lock still opens after its view was left, as long as its pieces show the answer.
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

struct Solution {
    std::string lock;
    std::vector<std::string> taps;
    std::string opening;
    std::string flag;
    std::vector<std::string> conditions;  // fields set to 1 beforehand
    bool state;                           // a state lock: its pieces hold the answer
};

const std::vector<Solution>& Solutions() {
    static const std::vector<Solution> solutions = {
        {"picture dial 1", Turns("APush_Change1_", {0, 3, 2, 1}), "AButton_Pass_Open1", "t1open", {}, true},
        {"picture dial 2", Turns("APush_Change2_", {8, 1, 4, 3}), "AButton_Pass_Open4", "t4open",
         {"ItemManager.haveItem7", "ItemManager.tama4_In"}, true},
        {"picture dial 3", Turns("Push_Change3_", {5, 5, 5, 5}), "AButton_Pass_Open1", "t1open", {}, true},
        {"picture dial 4", Turns("Push_Change4_", {5, 5, 5, 5}), "AButton_Pass_Open1", "t1open", {}, true},
        {"picture dial 5", Turns("Push_Change5_", {5, 5, 5, 5}), "AButton_Pass_Open1", "t1open", {}, true},
        {"colour dial 1", Turns("APush_Iroiro1_", {2, 3, 1}), "AButton_Pass_Open9", "t9open",
         {"ItemManager.haveItem19"}, true},
        {"colour dial 2", Turns("APush_Iroiro2_", {2, 3, 1}), "AButton_Pass_Open12", "t12open", {}, true},
        {"colour dial 3", Turns("Push_Iroiro3_", {3, 5, 5, 5}), "AButton_Pass_Open1", "t1open", {}, true},
        {"lamp panel 1", Keys("APush_Tentou1_", {2, 3, 4}), "AButton_Pass_Open7", "t7open", {"ItemManager.fire2_In"}, true},
        {"lamp panel 2", Keys("APush_Tentou2_", {1, 4, 3, 2}), "AButton_Pass_Open10", "t10open",
         {"ItemManager.tama13_In"}, false},
        {"lamp panel 3", Keys("APush_Tentou3_", {2, 3, 4, 6}), "AButton_Pass_Open5", "t5open", {"ItemManager.wine_In"}, true},
        {"lamp panel 4", Keys("Push_Tentou4_", {2, 3, 4, 5, 6}), "AButton_Pass_Open1", "t1open", {}, true},
        {"press panel 1", Keys("APush_Tika1_", {1, 2, 3, 2, 3}), "AButton_Pass_Open2", "t2open",
         {"ItemManager.tama2_In"}, false},
        {"code panel 1", {"AButtonPass1_2", "AButton1_1", "AButton1_1", "AButtonPass1_2", "AButtonPass1_2"},
         "AButton_Pass_Open6", "t6open", {}, false},
        {"code panel 2", Keys("ButtonPass2_", {1, 1, 1, 2, 2}), "AButton_Pass_Open3", "t3open", {}, false},
        {"code panel 3", Keys("AButtonPass3_", {1, 2, 3, 1, 3}), "AButton_Pass_Open8", "t8open",
         {"MoveManager.Handle_In"}, false},
    };
    return solutions;
}

/// Loads the lock scene with the solution's further conditions met.
bool StartFor(TestWorld& t, const Solution& s) {
    if (!StartLockScene(t)) return false;
    for (const std::string& c : s.conditions) t.SetField(c, "1");
    return true;
}

TEST(LockSolutions, EachSolutionOpensItsContainer) {
    for (const Solution& s : Solutions()) {
        SCOPED_TRACE(s.lock);
        TestWorld t;
        ASSERT_TRUE(StartFor(t, s));
        TapAll(t, s.taps, 0.25);  // slower than the code panels' pressed look
        t.Tap(s.opening);
        EXPECT_EQ(t.Field("MoveManager." + s.flag), "1");
        EXPECT_EQ(t.Get<ButtonPassManager>("ButtonPassManager").buttonNo, 0);
    }
}

// The playtest's trap: the answer set, the view left (back clears the code) and entered
// again, the opening tapped. A state lock's pieces still show its answer, so it opens; a
// sequence lock lives in the code alone, so it does not.
TEST(LockSolutions, AStateLockLeftOnItsAnswerOpensAfterBackASequenceLockDoesNot) {
    for (const Solution& s : Solutions()) {
        SCOPED_TRACE(s.lock);
        TestWorld t;
        ASSERT_TRUE(StartFor(t, s));
        TapAll(t, s.taps, 0.25);
        t.Call("MoveManager.PushButtonBack");
        t.Advance(0.5);
        ASSERT_EQ(t.Get<ButtonPassManager>("ButtonPassManager").buttonNo, 0);
        t.Tap(s.opening);
        EXPECT_EQ(t.Field("MoveManager." + s.flag), s.state ? "1" : "0");
        EXPECT_EQ(t.sound.Count("unlock"), s.state ? 1u : 0u);
    }
}

// What counts is the answer showing at the tap, on the lock's own pieces: turned away
// after back, the lock refuses; left on its answer, it opens no other lock's container.
TEST(LockSolutions, OnlyTheLocksOwnPiecesOnTheAnswerCount) {
    for (const Solution& s : Solutions()) {
        if (!s.state) continue;
        SCOPED_TRACE(s.lock);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        for (const Solution& other : Solutions()) for (const std::string& c : other.conditions) t.SetField(c, "1");
        TapAll(t, s.taps);
        t.Call("MoveManager.PushButtonBack");
        for (const Solution& other : Solutions()) {
            if (other.flag == s.flag) continue;
            t.Tap(other.opening);
            EXPECT_EQ(t.Field("MoveManager." + other.flag), "0") << other.opening;
        }
        t.Tap(s.taps.front());  // one step off the answer
        t.Tap(s.opening);
        EXPECT_EQ(t.Field("MoveManager." + s.flag), "0");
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
