// Back and turning: the back map, the two views left through the strip, and the code cleared.
#include <gtest/gtest.h>

#include "game/locks/button_pass_manager.h"
#include "game/navigation/navigation_fixture.h"

namespace hl::test {
namespace {

// Calls the back and turn handlers directly and reads wallNo and the board position to see where
// they led. A view in the back map changes within the call, while BERANDA and TOUUE run a strip
// first and change only after time has advanced. SetUp leaves the scene at MAE, where the first
// test starts, and the others pick their view with GoTo.
class Back : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.LoadGame(NavigationScene()));
        t.Frames(1);
    }
    void PushBack() { t.Call("MoveManager.PushButtonBack"); }
    TestWorld t;
};

TEST_F(Back, TurnsAroundBetweenFrontAndRear) {
    PushBack();
    EXPECT_EQ(Mover(t).wallNo, "USIRO");
    EXPECT_EQ(BoardNow(t), BoardFor("USIRO"));
    PushBack();
    EXPECT_EQ(Mover(t).wallNo, "MAE");
    EXPECT_EQ(BoardNow(t), BoardFor("MAE"));
}

// Four presses lead from CAPPASSUP to MAE, and recording each stop catches a skipped level that
// the final view alone would hide.
TEST_F(Back, ClimbsOutOfTheDeepestCloseUpOneStepAtATime) {
    GoTo(t, "CAPPASSUP");
    std::vector<std::string> walked;
    for (int i = 0; i < 4; ++i) {
        PushBack();
        walked.push_back(Mover(t).wallNo);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"CAPPASS", "NIDANSITAOPEN", "NIDAN", "MAE"}));
    EXPECT_TRUE(t.sound.played.empty());
}

TEST_F(Back, VerandaGoesInsideAtTheStripsMiddleFrameSilently) {
    GoTo(t, "BERANDA");
    PushBack();
    // The press has only started the strip, so the view is still the old one and NoBack2_In holds
    // the cover up.
    EXPECT_EQ(Mover(t).wallNo, "BERANDA");
    EXPECT_EQ(Mover(t).NoBack2_In, 1);
    t.Advance(1);
    EXPECT_EQ(Mover(t).wallNo, "MAE");
    EXPECT_EQ(BoardNow(t), BoardFor("MAE"));
    EXPECT_TRUE(t.sound.played.empty());
}

TEST_F(Back, TowerTopClimbsDownWithTheStairSoundAtTheTap) {
    GoTo(t, "TOUUE");
    PushBack();
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Kaidan_Oto"}));
    EXPECT_EQ(Mover(t).wallNo, "TOUUE");
    t.Advance(1);
    EXPECT_EQ(Mover(t).wallNo, "TOU");
    // Still one sound after the strip, so the arrival adds none to the one made at the tap.
    EXPECT_EQ(t.sound.played.size(), 1u);
}

TEST_F(Back, ClearsTheCodeEvenWhereThereIsNoParent) {
    auto& locks = t.Get<ButtonPassManager>("ButtonPassManager");
    // The views take different paths: UE has no parent, BERANDA goes through a strip and the
    // others use the map.
    for (const char* view : {"UE", "MAE", "BERANDA", "PREZENTPASS"}) {
        GoTo(t, view);
        locks.buttonNo = 3;
        PushBack();
        EXPECT_EQ(locks.buttonNo, 0) << view;
    }
    GoTo(t, "UE");
    // An offset no view uses, so reading UE's position afterwards proves that the board was placed
    // again.
    Mover(t).move->SetLocalPosition({1, 1, 0});
    PushBack();
    EXPECT_EQ(Mover(t).wallNo, "UE");
    EXPECT_EQ(BoardNow(t), BoardFor("UE"));
}

TEST_F(Back, TurningReShowsTheCurrentView) {
    for (const char* op : {"MoveManager.PushButtonRight", "MoveManager.PushButtonLeft"}) {
        GoTo(t, "MAE");
        // The view stays MAE either way, so only moving the board aside can show that the turn
        // displayed it again.
        Mover(t).move->SetLocalPosition({1, 1, 0});
        t.Call(op);
        EXPECT_EQ(Mover(t).wallNo, "MAE") << op;
        EXPECT_EQ(BoardNow(t), BoardFor("MAE")) << op;
    }
}

}  // namespace
}  // namespace hl::test
