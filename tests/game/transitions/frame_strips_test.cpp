// The two frame strips: 27 steps, the view picked at the middle frame, the back cover.
#include <gtest/gtest.h>

#include "game/navigation/navigation_fixture.h"

namespace hl::test {
namespace {

// Runs the two frame strips of the MoveManager in the navigation scene and checks the picture
// shown, the current view and the back cover after chosen steps. Each test enters a view with
// GoTo, starts a strip by calling its first operation and lets Frames run the scheduled steps, one
// per tick. Several tests first move the board aside, so that a redraw of the view shows up as a
// change of its position. PictureIndex turns a holder's picture into its place in the strip, or -1
// when it shows none of them.
int PictureIndex(const std::vector<PictureRef>& pictures, const ObjectRef& holder) {
    for (size_t i = 0; i < pictures.size(); ++i)
        if (holder->image->picture == pictures[i]) return static_cast<int>(i);
    return -1;
}

class FrameStrips : public ::testing::Test {
protected:
    void SetUp() override {
        // 1/32 s is exact in binary, so adding up frames brings no rounding drift.
        t.clock.frame = 1.0 / 32;  // longer than a step's 0.02 s: exactly one step per frame tick
        ASSERT_TRUE(t.LoadGame(NavigationScene()));
        t.Frames(1);
        m = &Mover(t);
    }
    TestWorld t;
    MoveManager* m = nullptr;
};

TEST_F(FrameStrips, FirstStripRunsTwentySevenStepsAndPicksTheViewAtTheMiddle) {
    GoTo(t, "BERANDA");
    constexpr Vec3 kAside{1, 1, 0};
    m->move->SetLocalPosition(kAside);
    t.Call("MoveManager.AAAFADE_0");
    // Step 0 runs inside the call itself, so 26 further frames complete the 27 steps.
    EXPECT_EQ(PictureIndex(m->Fade_Sp, m->Fade_Go), 0);
    EXPECT_EQ(m->NoBack2_In, 1);
    for (int step = 1; step <= 26; ++step) {
        t.Frames(1);
        SCOPED_TRACE("step " + std::to_string(step));
        // Fourteen pictures serve 27 steps: they run up to 13 and back down, so step 14 shows 12
        // and step 26 shows 0.
        EXPECT_EQ(PictureIndex(m->Fade_Sp, m->Fade_Go), step <= 13 ? step : 26 - step);
        EXPECT_EQ(m->wallNo, step < 13 ? "BERANDA" : "MAE");
        EXPECT_EQ(BoardNow(t), step < 13 ? kAside : BoardFor("MAE"));
        EXPECT_EQ(m->NoBack2_In, step < 26 ? 1 : 0);
        EXPECT_EQ(m->No_Back->ActiveSelf(), step < 26);
    }
    // Moved aside a second time, since a late redraw of MAE would otherwise put the board where it
    // already is.
    m->move->SetLocalPosition(kAside);
    t.Frames(10);
    EXPECT_EQ(PictureIndex(m->Fade_Sp, m->Fade_Go), 0);
    EXPECT_EQ(BoardNow(t), kAside);  // the chain has ended: no further Display
    EXPECT_TRUE(t.sound.played.empty());
}

TEST_F(FrameStrips, MiddleFrameTable) {
    struct Case {
        const char* from;
        const char* to;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"BERANDA", "MAE", {}},       {"UE", "DANRO", {}},        {"DANRO", "UE", {}},
        {"ENTOTU", "DANRO", {"Kaidan_Oto"}}, {"HANDLEPASS", "BERANDA", {}}, {"TOU", "TOUUE", {}},
        {"TOUUE", "TOU", {}},         {"TOBIRA1", "BERANDA", {}}, {"MAE", "MAE", {}},
        {"SOFA1", "SOFA1", {}},
    };
    for (const Case& c : cases) {
        GoTo(t, c.from);
        m->move->SetLocalPosition({1, 1, 0});
        t.sound.played.clear();
        t.Call("MoveManager.AAAFADE_0");
        // Stops one step before the middle, so the next single frame is the one that changes the
        // view and plays the sound.
        t.Frames(12);
        EXPECT_TRUE(t.sound.played.empty()) << c.from;
        t.Frames(1);
        EXPECT_EQ(m->wallNo, c.to) << c.from;
        EXPECT_EQ(BoardNow(t), BoardFor(c.to)) << c.from;
        EXPECT_EQ(t.sound.played, c.sounds) << c.from;
        // 12 + 1 + 14 is 27 frames, one more than the chain needs, so no step is left over for the
        // next case.
        t.Frames(14);
        EXPECT_EQ(m->NoBack2_In, 0) << c.from;
    }
}

TEST_F(FrameStrips, SecondStripRedrawsTheViewWithoutChangingIt) {
    GoTo(t, "DANRO");
    m->move->SetLocalPosition({1, 1, 0});
    t.Call("MoveManager.AAAFADE2_0");
    EXPECT_EQ(m->NoBack2_In, 1);
    t.Frames(13);
    EXPECT_EQ(PictureIndex(m->Fade2_Sp, m->Fade2_Go), 13);
    EXPECT_EQ(m->wallNo, "DANRO");
    EXPECT_EQ(BoardNow(t), BoardFor("DANRO"));
    EXPECT_EQ(PictureIndex(m->Fade_Sp, m->Fade_Go), -1);  // the first holder is left alone
    t.Frames(13);
    EXPECT_EQ(PictureIndex(m->Fade2_Sp, m->Fade2_Go), 0);
    EXPECT_EQ(m->NoBack2_In, 0);
}

TEST_F(FrameStrips, OverlappingChainsEachApplyTheMiddleFrameAndTheFirstToEndClearsTheCover) {
    struct Case {
        const char* from;
        const char* end;
    };
    // Both middle frames count: DANRO goes to UE and back to DANRO, while BERANDA goes to MAE,
    // which leads to itself.
    for (Case c : {Case{"DANRO", "DANRO"}, {"BERANDA", "MAE"}}) {
        GoTo(t, c.from);
        t.Call("MoveManager.AAAFADE_0");
        t.Frames(1);
        t.Call("MoveManager.AAAFADE_0");
        t.Frames(25);  // the first chain's last step
        EXPECT_EQ(m->NoBack2_In, 0) << c.from;
        EXPECT_FALSE(m->No_Back->ActiveSelf()) << c.from;
        EXPECT_EQ(PictureIndex(m->Fade_Sp, m->Fade_Go), 1) << c.from;  // the second is one step behind
        t.Frames(1);
        EXPECT_EQ(PictureIndex(m->Fade_Sp, m->Fade_Go), 0) << c.from;
        EXPECT_EQ(m->wallNo, c.end) << c.from;
    }
}

TEST_F(FrameStrips, BothStripsAtOnceShareTheCover) {
    GoTo(t, "DANRO");
    t.Call("MoveManager.AAAFADE_0");
    t.Frames(3);
    t.Call("MoveManager.AAAFADE2_0");
    // 3 + 23 frames bring the first strip to step 26, its last, and the second to step 23, which
    // shows picture 26 - 23 = 3.
    t.Frames(23);
    EXPECT_EQ(m->wallNo, "UE");
    EXPECT_EQ(m->NoBack2_In, 0);  // the first strip ended while the second still runs
    EXPECT_EQ(PictureIndex(m->Fade2_Sp, m->Fade2_Go), 3);
    t.Frames(3);
    EXPECT_EQ(PictureIndex(m->Fade2_Sp, m->Fade2_Go), 0);
    EXPECT_EQ(m->wallNo, "UE");
}

}  // namespace
}  // namespace hl::test
