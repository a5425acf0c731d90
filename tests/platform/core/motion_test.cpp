// Ambient motion: a loop worked out from the clock as it is drawn, refused at load when
// its track is wrong, and never part of the state a player's taps can change.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/motion.h"
#include "platform/play/snapshot.h"
#include "platform/play/tiny_game.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Builds a motion that has only its timing, to which the pose tests add what they need before
// sampling PoseAt at chosen seconds. The loading tests instead write a Motion into scene text and
// search the reported problems for an exact place and message. The last tests run a live game and
// a world, to show that drawing a motion leaves the snapshot and tap points alone and that reduced
// motion follows its stored setting or the force flag.
Motion Track(float period, float phase = 0) {
    Motion m;
    m.period = period;
    m.phase = phase;
    return m;
}

TEST(MotionPose, ALoopStartsAgainAfterItsPeriodAndStandsStillWithinAStep) {
    Motion m = Track(2);
    m.dx = 10;
    m.scale = 0.1f;
    m.fade = 0.5f;
    for (double t : {0.35, 1.1, 1.85}) {
        MotionPose a = m.PoseAt(t), b = m.PoseAt(t + 2);
        EXPECT_NEAR(a.offset.x, b.offset.x, 1e-4) << t;
        EXPECT_NEAR(a.opacity, b.opacity, 1e-4) << t;
    }
    // Time is cut into steps, and 1.1 must lie early in its step for 0.8 of a step more to stay
    // inside it. A whole step later the pose has to differ.
    EXPECT_EQ(m.PoseAt(1.1).offset.x, m.PoseAt(1.1 + kMotionStep * 0.8).offset.x) << "one step, one pose";
    EXPECT_NE(m.PoseAt(1.1).offset.x, m.PoseAt(1.1 + kMotionStep).offset.x);
    // The next step after 1.12 begins at 1.15, which leaves 0.03 s to wait.
    EXPECT_NEAR(SecondsToMotionStep(1.12), 0.03, 1e-9);
    // The sway runs both ways about the resting place: with dx 10 and a period of 2 it is at +10
    // after 0.5 s and at -10 after 1.5 s. Scale goes one way only, from 1 up to 1 + 0.1 at half
    // the loop and back.
    EXPECT_NEAR(m.PoseAt(0.5).offset.x, 10, 1e-4) << "a quarter of the loop: furthest right";
    EXPECT_NEAR(m.PoseAt(1.5).offset.x, -10, 1e-4);
    EXPECT_NEAR(m.PoseAt(1).scale, 1.1f, 1e-4) << "half the loop: fullest";
    EXPECT_NEAR(m.PoseAt(1).opacity, 0.5f, 1e-4);
    EXPECT_NEAR(m.PoseAt(0).scale, 1, 1e-6) << "the loop begins at the still pose";
}

TEST(MotionPose, FramesShareTheLoopAndThePhaseShiftsIt) {
    TestWorld tw;
    tw.MakePictures("p/f{0..3}.svg");
    ASSERT_TRUE(tw.Load("objects: []\n"));
    Motion m = Track(2);
    for (int i = 0; i < 4; ++i) m.frames.push_back(tw.world->Pictures().Get("p/f" + std::to_string(i) + ".svg"));
    EXPECT_EQ(m.PoseAt(0).picture, m.frames[0]);
    // Four frames over 2 s last 0.5 s each, so 0.55 shows frame 1 and 1.95 frame 3, while 2.05 has
    // wrapped round to frame 0.
    EXPECT_EQ(m.PoseAt(0.55).picture, m.frames[1]);
    EXPECT_EQ(m.PoseAt(1.95).picture, m.frames[3]);
    EXPECT_EQ(m.PoseAt(2.05).picture, m.frames[0]);
    // Phase is a fraction of the loop, not seconds: 0.5 of 2 s starts it 1 s in, which is frame 2.
    m.phase = 0.5f;
    EXPECT_EQ(m.PoseAt(0).picture, m.frames[2]);
}

TEST(MotionPose, AFallSlidesDownAndStartsAgainAndAFlameGrowsFromItsBottom) {
    Motion m = Track(4);
    m.fall = 80;
    // 80 units in 4 s is 20 a second, negative because y points up. At 3.95 it is 79 down, and at
    // 4 it jumps back to the top instead of gliding there.
    EXPECT_NEAR(m.PoseAt(1).offset.y, -20, 1e-3);
    EXPECT_NEAR(m.PoseAt(3.95).offset.y, -79, 1e-3);
    EXPECT_NEAR(m.PoseAt(4).offset.y, 0, 1e-3);
    MotionPose grown;
    grown.scale = 1.2f;
    grown.fromBottom = true;
    // The rect is given by its centre, so its bottom is 20 - 50 = -30. Growing to a height of 120
    // must lift the centre to 30 to keep that edge.
    Rect r = grown.Apply({10, 20, 50, 100}, 1);
    EXPECT_FLOAT_EQ(r.Bottom(), -30) << "the bottom edge stays";
    EXPECT_FLOAT_EQ(r.h, 120);
    EXPECT_FLOAT_EQ(r.cx, 10);
    MotionPose moved;
    moved.offset = {4, -2};
    EXPECT_FLOAT_EQ(moved.Apply({0, 0, 10, 10}, 0.5f).cx, 2) << "offsets scale with what holds the object";
}

struct BadTrack {
    const char* what;
    const char* motion;  // the Motion's fields, written after "      Motion: " on line 5
    const char* at;      // where in them the problem is pointed at; empty: at the component
    const char* message;
};

// A row with an empty place is about something missing or about fields that do not fit together,
// so no single value can be pointed at. Messages are matched as the start of the reported text and
// may stop early, as the unreadable picture's does.
const BadTrack kBadTracks[] = {
    {"no period", "{dx: 2}", "", "Motion needs its field \"period\" set by the scene"},
    {"a loop too long", "{period: 5, dx: 2}", "5", "period must be from 2 to 4, not 5"},
    {"a loop too short", "{period: 0.5, dx: 2}", "0.5", "period must be from 2 to 4, not 0.5"},
    {"a phase past the loop", "{period: 3, phase: 1.5, fade: 1}", "1.5", "phase must be from 0 to 1, not 1.5"},
    {"a sway that is not subtle", "{period: 3, dy: 40}", "40", "dy must be from -24 to 24, not 40"},
    {"a breath that doubles", "{period: 3, scale: 0.6}", "0.6", "scale must be from 0 to 0.25, not 0.6"},
    {"a fade below nothing", "{period: 3, fade: -0.2}", "-0.2", "fade must be from 0 to 1, not -0.2"},
    {"a fall upwards", "{period: 3, fall: -10}", "-10", "fall must be from 0 to 2560, not -10"},
    {"an unknown pivot", "{period: 3, scale: 0.1, pivot: top}", "top", "pivot must be one of centre, bottom, not \"top\""},
    {"a cycle of one frame", "{period: 3, frames: [pics/a.svg]}", "", "Motion's frames need at least 2 pictures to cycle"},
    {"a track that moves nothing", "{period: 3}", "", "Motion moves nothing: give it frames, dx, dy, fall, scale or fade"},
    {"a fall that also sways", "{period: 3, fall: 40, dx: 2}", "", "Motion's fall and sway (dx, dy) cannot go together"},
    {"a number that is not one", "{period: 3, dx: far}", "far", "dx (number) must be a number"},
    {"an unknown track", "{period: 3, spin: 2}", "spin", "Motion has no field \"spin\""},
    {"a frame that is not there", "{period: 3, frames: [pics/a.svg, pics/none.svg]}", "pics/none", "cannot read picture file"},
};

TEST(MotionTrack, EachBadTrackIsRefusedAtItsLineAndColumn) {
    const std::string lead = "      Motion: ";
    for (const BadTrack& c : kBadTracks) {
        TestWorld tw;
        tw.MakePicture("pics/a.svg");
        const std::string motion = c.motion;
        // Columns count from 1. The lead is 14 characters long and the 5 in "{period: 5, dx: 2}"
        // is at index 9, giving column 24; with no place given, the M of Motion gives 7. The first
        // occurrence is taken, so a row's place text must not appear earlier in its fields.
        const size_t column = *c.at ? lead.size() + motion.find(c.at) + 1 : lead.find('M') + 1;
        const std::string wanted = "test.yaml:5:" + std::to_string(column) + ": " + c.message;
        const std::string yaml = "objects:\n  - name: Flame\n    image: pics/a.svg\n    components:\n" + lead + motion + "\n";
        std::string all;
        bool found = false;
        // One matching problem is enough, since a bad track may be reported along with others; all
        // are gathered for the failure message.
        for (const std::string& p : tw.Problems(yaml)) {
            found = found || p.find(wanted) != std::string::npos;
            all += "\n  " + p;
        }
        EXPECT_TRUE(found) << c.what << ": wanted " << wanted << ", got" << all;
    }
}

TEST(MotionTrack, ATrackNeedsAnImageToMove) {
    TestWorld tw;
    std::string all;
    for (const std::string& p : tw.Problems("objects:\n  - name: Flame\n    components: {Motion: {period: 3, fade: 1}}\n"))
        all += p;
    EXPECT_NE(all.find("test.yaml:3:18: Motion needs its object \"Flame\" to have an image"), std::string::npos) << all;
}

const char* kMovingScene = R"(
objects:
  - name: Lamp
    position: [0, 100]
    size: [100, 100]
    tap: Lamp.Hit
    image: pics/a.svg
    components:
      Probe: {}
      Motion: {period: 2, frames: [pics/a.svg, pics/b.svg], dx: 20, scale: 0.2, fade: 0.5}
)";

TEST(MotionInPlay, ItKeepsNoWorldBusyAndNoSnapshotApartAndTapsMeetTheObjectWhereItStands) {
    TinyGame tiny(kMovingScene);
    play::Game& game = tiny.game;
    EXPECT_FALSE(game.world().Busy());
    EXPECT_FALSE(game.world().NeedsFrames()) << "a sleeping window is woken by its steps, not kept running";
    const play::Snapshot before = game.Snap();
    game.Frames(37);  // mid-loop: it is drawn elsewhere now
    // The sway passes through zero at the start and middle of the loop. This check proves the lamp
    // is displaced now, without which the equal snapshots below would prove nothing.
    EXPECT_NE(tiny.Get<Motion>("Lamp").PoseAt(game.world().Now()).offset.x, 0);
    EXPECT_EQ(game.Snap(), before);
    EXPECT_EQ(game.Snap().Hash(), before.Hash());
    const auto controls = game.Controls();
    ASSERT_EQ(controls.size(), 1u);
    // The sway reaches 20 units to either side, yet the control's point stays at the scene's
    // position, [0, 100].
    EXPECT_FLOAT_EQ(controls[0].point.x, 0) << "reached at its own centre";
    EXPECT_FLOAT_EQ(controls[0].point.y, 100);
}

TEST(ReducedMotion, TheStoredSettingOrTheForceTurnsItOff) {
    TestWorld tw;
    ASSERT_TRUE(tw.Load("objects: []\n"));
    EXPECT_FALSE(tw.world->ReducedMotion()) << "a world with no setting moves";
    // Naming the setting is not enough: with no value stored under it, the world still moves.
    tw.world->reducedMotionSetting = "SETTING_CALM";
    EXPECT_FALSE(tw.world->ReducedMotion());
    tw.store->SetInt("SETTING_CALM", 2);
    EXPECT_FALSE(tw.world->ReducedMotion()) << "only 1 means on";
    tw.store->SetInt("SETTING_CALM", 1);
    EXPECT_TRUE(tw.world->ReducedMotion());
    // The stored value goes back to 0 first, so that only the force can explain the result.
    tw.store->SetInt("SETTING_CALM", 0);
    tw.world->forceReducedMotion = true;
    EXPECT_TRUE(tw.world->ReducedMotion());
}

}  // namespace
}  // namespace hl::test
