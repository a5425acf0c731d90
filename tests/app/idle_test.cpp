// The idle loop skips frames while nothing time-driven is under way; a player must not be
// able to tell: the same taps at the same moments leave the same fields and store as a
// run of every frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/demo_switch.h"
#include "app/idle.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

/// Counts presses into the store, and again a moment later by a delayed call.
class Tally : public Component {
public:
    static constexpr const char* kTypeName = "Tally";
    static void Describe(TypeBuilder<Tally>& b) {
        b.Field("count", &Tally::count);
        b.Op("Push", &Tally::Push);
        b.Op("LATER", &Tally::LATER);
    }
    // The store gets the new count at once, while LATER follows half a second on, so a press
    // leaves both an immediate and a time-driven trace to compare.
    void Push() {
        ++count;
        world().Store().SetInt("TALLY", count);
        Invoke("LATER", 0.5);
    }
    // Adds count as it stands when the call runs, not as it was at the press, so a call that runs
    // after a further press changes the sum.
    void LATER() { world().Store().SetInt("LATER", world().Store().GetInt("LATER", 0) + count); }
    int32_t count = 0;
};

/// Wall time a test moves by hand, handed out as frame durations clamped like RealClock's.
class HandClock : public Clock {
public:
    double NextFrameSeconds() override {
        // The first frame has no earlier reading and counts as 1/60 s. Later ones are cut to 0.1
        // s, so waking from a 2 s sleep hands the world a frame of 0.1 s, not 2 s.
        double d = started_ ? std::clamp(now - last_, 0.0, 0.1) : 1.0 / 60;
        started_ = true;
        last_ = now;
        return d;
    }
    double now = 0;

private:
    double last_ = 0;
    bool started_ = false;
};

const char* kScene = R"(
objects:
  - name: Turn
    sound_player: true
    components:
      DemoSwitch: {board: Board, views: [A, B], dial: Dial, faces: "p/f{0..2}.svg", chime: s/bell.wav}
  - name: Board
    children:
      - {name: A}
      - {name: B, position: [700, 0]}
  - name: Dial
    position: [0, -400]
    image: p/f0.svg
    tap: Turn.NextFace
  - name: Button
    position: [0, 300]
    size: [200, 100]
    tap: Turn.NextView
  - name: Counter
    position: [0, 0]
    size: [200, 100]
    tap: Counter.Push
    components: {Tally: {}}
  - name: Fade
    position: [300, 0]
    size: [100, 100]
    image: {color: "#000000"}
    components: {fadein: {fadetime: 1.5}}
)";

struct Tap {
    double at;
    Vec2 where;
};
// Must stay in time order, since Play walks the list with a single index. A y of 300 hits Button,
// 0 hits Counter and -400 hits Dial; the taps at 2.0 and 2.02 land on different frames, as a frame
// lasts about 0.017 s.
const Tap kTaps[] = {{0.4, {0, 300}}, {0.45, {0, 0}}, {2.0, {0, 0}}, {2.02, {0, -400}}, {3.5, {0, 0}},
                     {6.0, {0, 300}}, {6.3, {0, -400}}, {9.0, {0, 0}}};
constexpr double kEnd = 11;

// What two runs are compared by: all but frames must be equal, and frames must differ.
struct Outcome {
    std::string view, face, count, alpha;
    int tally, later;
    uint64_t frames;
};

Outcome Play(bool everyFrame) {
    TestWorld tw;
    tw.registry.Add<DemoSwitch>();
    tw.registry.Add<Tally>();
    tw.MakePictures("p/f{0..2}.svg");
    tw.MakeSound("s/bell.wav");
    HandClock clock;
    Services services{tw.store.get(), &tw.sound, &tw.browser, &tw.log, &clock};
    // The world is built here so that it runs on the hand-moved clock; the loader comes after it
    // because it takes that world's pictures and sounds.
    tw.world = std::make_unique<World>(services, tw.AssetRoot());
    tw.loader = std::make_unique<SceneLoader>(tw.registry, tw.world->Pictures(), tw.world->Sounds(),
                                              tw.AssetRoot() + "/scenes");
    EXPECT_TRUE(tw.Load(kScene));
    size_t next = 0;
    const double frame = 1.0 / 60;
    while (clock.now < kEnd) {
        bool tapped = false;
        // The tolerance absorbs rounding from adding 1/60 over and over: the tap at 0.4 is due
        // after 24 frames and must not slip to the 25th.
        for (; next < std::size(kTaps) && kTaps[next].at <= clock.now + 1e-9; ++next, tapped = true)
            tw.world->QueueTap(kTaps[next].where);
        app::NextStep step = app::ChooseNextStep(*tw.world, -1);
        // A queued tap forces a frame even when the step would allow a sleep, as real input would
        // wake the loop.
        if (everyFrame || step.runFrame || tapped) {
            tw.world->RunFrame();
            clock.now += frame;
            continue;
        }
        // Asleep until the next input or the next due call, as SDL_WaitEventTimeout would be.
        double wake = next < std::size(kTaps) ? kTaps[next].at : kEnd;
        // A negative wait means no call is due, so the sleep then lasts until the next tap or
        // kEnd; otherwise the earlier moment wins.
        if (step.waitSeconds >= 0) wake = std::min(wake, clock.now + step.waitSeconds);
        clock.now = std::max(wake, clock.now);
    }
    // The alpha entry is "1" once Fade's colour has reached zero alpha, else "0". The fallback of
    // -1 tells a key that was never written from a stored 0.
    return {tw.Field("DemoSwitch.view"), tw.Field("DemoSwitch.face"), tw.Field("Tally.count"),
            std::to_string(tw.Object("Fade").image->color.a <= 0),  tw.store->GetInt("TALLY", -1),
            tw.store->GetInt("LATER", -1), tw.world->FrameCount()};
}

TEST(IdleLoop, SkippedFramesChangeNothingAPlayerOrTheStoreCanSee) {
    Outcome every = Play(true), idle = Play(false);
    EXPECT_EQ(idle.view, every.view);
    EXPECT_EQ(idle.face, every.face);
    EXPECT_EQ(idle.count, every.count);
    EXPECT_EQ(idle.alpha, every.alpha) << "the fade has finished both ways";
    EXPECT_EQ(idle.tally, every.tally);
    EXPECT_EQ(idle.later, every.later);
    EXPECT_EQ(every.count, "4");
    // The Counter taps at 0.45, 2.0, 3.5 and 9.0 are more than 0.5 s apart, so each delayed call
    // adds its own press's count, 10 in all, and the last runs near 9.5, before kEnd.
    EXPECT_EQ(every.later, 1 + 2 + 3 + 4);
    // Running every frame for 11 s takes about 660 frames, so the idle run must stay under about
    // 220.
    EXPECT_LT(idle.frames * 3, every.frames) << "the idle loop really sleeps";
}

TEST(IdleLoop, WaitsForInputOnlyWhenNothingIsPending) {
    TestWorld tw;
    tw.registry.Add<Tally>();
    ASSERT_TRUE(tw.Load("objects:\n  - name: Counter\n    size: [100, 100]\n    tap: Counter.Push\n"
                        "    components: {Tally: {}}\n"));
    tw.Frames(1);
    EXPECT_FALSE(app::ChooseNextStep(*tw.world, -1).runFrame);
    EXPECT_LT(app::ChooseNextStep(*tw.world, -1).waitSeconds, 0) << "until input";
    EXPECT_DOUBLE_EQ(app::ChooseNextStep(*tw.world, 0.7).waitSeconds, 0.7) << "until the store's save is due";
    // The shorter of the two waits is chosen, 0.03 over 0.7.
    EXPECT_DOUBLE_EQ(app::ChooseNextStep(*tw.world, 0.7, 0.03).waitSeconds, 0.03) << "until motion's next step";
    EXPECT_TRUE(app::ChooseNextStep(*tw.world, 0.7, 0).runFrame) << "motion's step is due";
    // Push leaves LATER due in 0.5 s, yet the step is to run a frame, not to wait that long.
    tw.Call("Tally.Push");
    EXPECT_TRUE(app::ChooseNextStep(*tw.world, -1).runFrame) << "a delayed call is pending";
}

}  // namespace
}  // namespace hl::test
