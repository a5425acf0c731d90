// The picture dials and colour dials: turning through a cycle, the answer, the guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lock_scene.h"

namespace hl::test {
namespace {

// Exercises eight dial locks from a table that pairs each lock with its cycle length, answer,
// guard flag and sound. A tap on a dial moves it to the next entry of its cycle, plays the lock's
// sound and compares all its dials with the answer; a match sets the shared buttonNo to 1, and a
// later miss leaves it there. The tests read dials by the picture they show, and several place
// pictures directly to reach a state without tapping. Each lock gets a fresh world, so no code or
// sound carries over.
struct DialCase {
    size_t lock;              // index into SceneDials()
    int cycle;                // entries that turn
    std::vector<int> answer;  // entry each dial shows when solved
    std::string guard;        // MoveManager flag
    std::string sound;
};

// Rows stand in the order of SceneDials(), so row i describes lock i. An answer has one entry per
// dial, each from 0 up to cycle - 1. The table is static, so references to its rows stay valid
// after the call.
const std::vector<DialCase>& Dials() {
    static const std::vector<DialCase> cases = {
        {0, 4, {0, 3, 2, 1}, "t1open", "push2"},   {1, 10, {8, 1, 4, 3}, "t4open", "push2"},
        {2, 6, {5, 5, 5, 5}, "t1open", "push2"},   {3, 6, {5, 5, 5, 5}, "t1open", "push2"},
        {4, 6, {5, 5, 5, 5}, "t1open", "push2"},   {5, 4, {2, 3, 1}, "t9open", "push1"},
        {6, 4, {2, 3, 1}, "t12open", "Ki_Oto"},    {7, 6, {3, 5, 5, 5}, "t1open", "push2"},
    };
    return cases;
}

// Dials start on entry 0 and a tap moves them on by one, so an entry number is also the taps
// needed to reach it. For the answer 8, 1, 4, 3 that makes 16.
int Taps(const DialCase& c) {
    int n = 0;
    for (int a : c.answer) n += a;
    return n;
}

TEST(DialLocks, EachDialTurnsThroughItsCycleAndTheAnswerSetsTheCode) {
    for (const DialCase& c : Dials()) {
        const DialScene& lock = SceneDials()[c.lock];
        SCOPED_TRACE(lock.go);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        // Dial 1 once round its cycle, back to entry 0.
        for (int i = 1; i <= c.cycle; ++i) {
            t.Tap(lock.taps[0]);
            EXPECT_EQ(Shown(t, lock.taps[0]), Pic(t, lock.cycles[0], i % c.cycle)) << "tap " << i;
        }
        EXPECT_EQ(Shown(t, lock.taps[1]), Pic(t, lock.cycles[1], 0));
        // Dials set from the last to the first: the code becomes 1 on the tap that completes the answer.
        int left = Taps(c);
        // The index is unsigned, so it is tested before it is lowered; the loop visits the last
        // dial down to dial 0 and stops without wrapping. With the answer 0, 3, 2, 1 the dials get
        // 1, 2, 3 and 0 taps, and the sixth tap sets the code.
        for (size_t d = c.answer.size(); d-- > 0;) {
            for (int i = 0; i < c.answer[d]; ++i) {
                EXPECT_EQ(bp.buttonNo, 0);
                t.Tap(lock.taps[d]);
                --left;
            }
        }
        EXPECT_EQ(left, 0);
        EXPECT_EQ(bp.buttonNo, 1);
        // Each tap sounds once, including the opening turn. The lock with ten entries and 16
        // answer taps gives 26. The next check rules out any other sound.
        EXPECT_EQ(t.sound.Count(c.sound), static_cast<size_t>(c.cycle + Taps(c)));
        EXPECT_EQ(t.sound.played.size(), t.sound.Count(c.sound));
        // A miss never lowers it.
        t.Tap(lock.taps[0]);
        EXPECT_EQ(bp.buttonNo, 1);
    }
}

TEST(DialLocks, WiderViewsSeeTheSantaBoxsDialsAndTheSquirrelBoxsWheelsAsTheCloseUpSetsThem) {
    for (auto [index, stem] : {std::pair{size_t{5}, "Iroiro1Hiki_"}, {size_t{6}, "Iroiro2Hiki_"}}) {
        const DialScene& lock = SceneDials()[index];
        SCOPED_TRACE(lock.go);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        for (size_t d = 0; d < lock.taps.size(); ++d) {
            // The views are compared before each tap, so the untouched state is covered too. Dial
            // d receives d + 2 taps: dial 0 ends on entry 2, dial 1 on entry 3, and the third dial
            // comes round to entry 0 after four.
            for (size_t turn = 0; turn <= d + 1; ++turn) {
                std::string wide = stem + std::to_string(d);
                EXPECT_EQ(Shown(t, wide), Shown(t, lock.taps[d])) << wide << " after " << turn << " turns";
                t.Tap(lock.taps[d]);
            }
        }
        // Each wide dial moved with its own dial only.
        EXPECT_EQ(Shown(t, stem + std::string("0")), Pic(t, lock.cycles[0], 2));
        // `stem` is a plain character pointer, and two of those cannot be added, so the digit is
        // made a std::string first.
        EXPECT_EQ(Shown(t, stem + std::string("1")), Pic(t, lock.cycles[1], 3));
    }
}

TEST(DialLocks, IgnoreTapsWhileTheirGuardIsSet) {
    for (const DialCase& c : Dials()) {
        const DialScene& lock = SceneDials()[c.lock];
        SCOPED_TRACE(lock.go);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        t.SetField("MoveManager." + c.guard, "1");
        // These are exactly the taps that would solve the lock. Checking the pictures as well as
        // the code shows that the guard stops the turning and not just the test of the answer.
        for (size_t d = 0; d < c.answer.size(); ++d)
            for (int i = 0; i < c.answer[d]; ++i) t.Tap(lock.taps[d]);
        for (size_t d = 0; d < c.answer.size(); ++d) EXPECT_EQ(Shown(t, lock.taps[d]), Pic(t, lock.cycles[d], 0));
        EXPECT_EQ(t.Get<ButtonPassManager>("ButtonPassManager").buttonNo, 0);
        EXPECT_TRUE(t.sound.played.empty());
    }
}

TEST(DialLocks, APictureOutsideTheCycleStaysButTheTapStillTestsAndSounds) {
    for (size_t lockIndex : {size_t{0}, size_t{5}}) {  // a picture dial and a colour dial
        const DialCase& c = Dials()[lockIndex];
        const DialScene& lock = SceneDials()[c.lock];
        SCOPED_TRACE(lock.go);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        // Every dial on the answer; dial 1 then shows an entry beyond its cycle.
        for (size_t d = 0; d < c.answer.size(); ++d)
            t.Object(lock.taps[d]).image->picture = Pic(t, lock.cycles[d], c.answer[d]);
        // The picture dial gets entry 4 of its own list, one past its cycle of 0 to 3. The colour
        // dial gets a picture from a different list.
        PictureRef outside = lockIndex == 0 ? Pic(t, "Change1_Sp", 4) : Pic(t, "Iroiro1_2_Sp", 0);
        t.Object(lock.taps[0]).image->picture = outside;
        t.Tap(lock.taps[0]);
        EXPECT_EQ(Shown(t, lock.taps[0]), outside);
        EXPECT_EQ(t.sound.played, std::vector<std::string>{c.sound});
        // The other dials are right, but dial 1 shows a picture that is not its answer, so the
        // test made by the tap fails.
        EXPECT_EQ(bp.buttonNo, 0);
        // Back on the answer, a tap on another dial's full turn finds it.
        t.Object(lock.taps[0]).image->picture = Pic(t, lock.cycles[0], c.answer[0]);
        // A full turn brings the second dial back to its answer. In the first lock it goes from 3
        // through 0, 1 and 2 to 3 again, and the last tap is the one that matches.
        for (int i = 0; i < c.cycle; ++i) t.Tap(lock.taps[1]);
        EXPECT_EQ(bp.buttonNo, 1);
    }
}

TEST(DialLocks, AnAnswerShowingFromTheStartNeedsATapThatLeavesItShowing) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    const DialScene& lock = SceneDials()[1];
    const std::vector<int> answer = {8, 1, 4, 3};
    for (size_t d = 0; d < answer.size(); ++d) t.Object(lock.taps[d]).image->picture = Pic(t, "Change2_Sp", answer[d]);
    // Frames alone must not notice the answer; only a tap tests it.
    t.Frames(2);
    EXPECT_EQ(bp.buttonNo, 0);
    // The last dial starts on entry 3 of 10. Nine taps take it through 4 to 9 and 0 to 2, none of
    // them the answer.
    for (int i = 0; i < 9; ++i) {
        t.Tap(lock.taps[3]);
        EXPECT_EQ(bp.buttonNo, 0) << "tap " << i + 1;
    }
    t.Tap(lock.taps[3]);  // the tenth tap brings it round
    EXPECT_EQ(bp.buttonNo, 1);
}

TEST(DialLocks, TheColourChecksAreOperationsOfTheirOwn) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
    const DialScene& lock = SceneDials()[7];
    const std::vector<int> answer = {3, 5, 5, 5};
    for (size_t d = 0; d < answer.size(); ++d)
        t.Object(lock.taps[d]).image->picture = Pic(t, lock.cycles[d], answer[d]);
    // The pictures solve the third colour lock only. The first two checks look at other dials and
    // must leave the code alone, and no dial is tapped here.
    t.Call("ButtonPassManager.Iroiro1_CHECK");
    t.Call("ButtonPassManager.Iroiro2_CHECK");
    EXPECT_EQ(bp.buttonNo, 0);
    t.Call("ButtonPassManager.Iroiro3_CHECK");
    EXPECT_EQ(bp.buttonNo, 1);
}

// The answers name pictures by role, so the art may reorder a cycle but never lose a role.
TEST(DialLocks, TheAnswerFollowsTheArtByRole) {
    const std::string given = "Change1_Sp: [p/Change1_Sp_star.svg, p/Change1_Sp_bell.svg, p/Change1_Sp_tree.svg, "
                              "p/Change1_Sp_stocking.svg, p/Change1_Sp_4.svg, p/Change1_Sp_5.svg]";
    auto withCycle = [&](TestWorld& t, const std::string& cycle) {
        std::string scene = LockScene(t);
        auto at = scene.find(given);
        // `given` has to match the scene text character for character. If it is not found, the
        // position is npos and replace() throws std::out_of_range.
        EXPECT_NE(at, std::string::npos);
        return scene.replace(at, given.size(), cycle);
    };
    {
        // Reordered: stocking, tree, bell, star. The dials start on stocking; the answer
        // (star, stocking, tree, bell) is now 3, 0, 1, 2 taps away.
        TestWorld t;
        ASSERT_TRUE(t.LoadGame(withCycle(t, "Change1_Sp: [p/Change1_Sp_stocking.svg, p/Change1_Sp_tree.svg, "
                                            "p/Change1_Sp_bell.svg, p/Change1_Sp_star.svg]")));
        for (const char* dial : {"APush_Change1_1", "APush_Change1_2", "APush_Change1_3", "APush_Change1_4"})
            t.Object(dial).image->picture = t.world->Pictures().Get("p/Change1_Sp_stocking.svg");
        t.Frames(1);
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        // The second dial is left out because its answer, the stocking, is already showing. The
        // code is set by the second tap on the fourth dial, which completes the answer.
        for (auto [dial, taps] : {std::pair{"APush_Change1_1", 3}, {"APush_Change1_3", 1}, {"APush_Change1_4", 2}})
            for (int i = 0; i < taps; ++i) t.Tap(dial);
        EXPECT_EQ(bp.buttonNo, 1);
    }
    // Each fault breaks the rule in its own way: the star sits at entry 4, outside the first four;
    // the star appears twice within them; the bell is absent altogether. `problem` is only a part
    // of the expected message.
    const struct {
        const char* cycle;
        const char* problem;
    } faults[] = {
        {"Change1_Sp: [p/Change1_Sp_bell.svg, p/Change1_Sp_tree.svg, p/Change1_Sp_stocking.svg, p/Change1_Sp_4.svg, "
         "p/Change1_Sp_star.svg]",
         "Change1_Sp needs one picture of role \"star\" among its first 4 entries (an answer names it), has 0"},
        {"Change1_Sp: [p/Change1_Sp_star.svg, p/Change1_Sp_star.svg, p/Change1_Sp_tree.svg, p/Change1_Sp_stocking.svg, "
         "p/Change1_Sp_bell.svg]",
         "Change1_Sp needs one picture of role \"star\" among its first 4 entries (an answer names it), has 2"},
        {"Change1_Sp: [p/Change1_Sp_star.svg, p/Change1_Sp_4.svg, p/Change1_Sp_tree.svg, p/Change1_Sp_stocking.svg]",
         "role \"bell\""},
    };
    for (const auto& f : faults) {
        TestWorld t;
        std::string scene = withCycle(t, f.cycle);
        bool found = false;
        // One and the same message must contain the text and begin with the scene's file name.
        // Further problems may be reported beside it, as in the second fault, where the bell is
        // also pushed out of the first four entries.
        for (const auto& p : t.Problems(scene)) found = found || (p.find(f.problem) != std::string::npos && p.starts_with("test.yaml:"));
        EXPECT_TRUE(found) << f.cycle;
    }
}

}  // namespace
}  // namespace hl::test
