// The engine contract the components rely on, one rule a test.
#include <gtest/gtest.h>

#include "platform/core/picture.h"
#include "support/test_world.h"
#include "platform/core/probe_component.h"

namespace hl::test {
namespace {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        Probe::sharedLog.clear();
        t.registry.Add<Probe>();
        t.registry.Add<PassThrough>();
        t.MakePicture("pics/a.svg", 100, 100);
        t.MakePicture("pics/b.svg", 100, 100);
        t.MakeSound("sounds/ding.wav");
        t.MakeSound("sounds/song.wav");
    }
    std::vector<std::string>& Log() { return Probe::sharedLog; }
    /// Loads the probe "P" with `fields` (entries of its map), then `objects` (list items).
    bool LoadProbe(const std::string& objects = "", const std::string& fields = "") {
        return t.Load("objects:\n  - {name: P, components: {Probe: {" + fields + "}}}\n" + objects);
    }
    /// Loads the kept object "Keeper", then `objects`, and writes the same text as the
    /// scene file `name` to switch to.
    bool LoadWithKeeper(const std::string& name, const std::string& objects) {
        const std::string scene = "objects:\n  - {name: Keeper, keep: true, components: {Probe: {label: keeper}}}\n" + objects;
        t.MakeSceneFile(name + ".yaml", scene);
        return t.Load(scene);
    }
    TestWorld t;
};

TEST_F(WorldTest, DelayedCallsRunInDueOrderThenSchedulingOrder) {
    ASSERT_TRUE(LoadProbe("", "delay: 0.1"));
    t.Frames(1);
    Log().clear();
    t.Call("Probe.ScheduleBoth");  // Second, then Hit, both due in 0.1 s
    auto& p = t.Get<Probe>("P");
    p.Invoke("Chain", 0.05);
    p.count = 1;
    t.Advance(0.2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"probe:Chain@4", "probe:Second", "probe:Hit"}));
}

TEST_F(WorldTest, AChainAdvancesOneStepPerFrame) {
    ASSERT_TRUE(LoadProbe("", "count: 3"));
    t.Frames(1);
    Log().clear();
    t.Call("Probe.Chain");  // runs now, then reschedules itself with no delay
    t.Frames(3);
    EXPECT_EQ(Log(), (std::vector<std::string>{"probe:Chain@1", "probe:Chain@2", "probe:Chain@3"}));
}

TEST_F(WorldTest, SceneStartRunsOnceBeforeTheFirstTickAndOnlyWhenShown) {
    ASSERT_TRUE(t.Load(R"(
objects:
  - name: Shown
    components: {Probe: {label: shown}}
  - name: Parent
    active: false
    children:
      - name: Hidden
        components: {Probe: {label: hidden}}
)"));
    // logTicks is not among the fields Probe describes to the scene, so it is set here in code.
    t.Get<Probe>("Shown").logTicks = true;
    t.Get<Probe>("Hidden").logTicks = true;
    // Creation belongs to loading and reaches hidden objects too; start waits until the object is
    // shown.
    EXPECT_EQ(Log(), (std::vector<std::string>{"shown:create", "hidden:create"}));
    t.Frames(2);
    EXPECT_EQ(Log(), (std::vector<std::string>{"shown:create", "hidden:create", "shown:start", "shown:tick",
                                               "shown:tick"}));
    EXPECT_EQ(t.Get<Probe>("Hidden").ticks, 0);
    t.Object("Parent").SetActive(true);
    Log().clear();
    t.Frames(1);
    // The late start comes ahead of the ticks of that frame, even the tick of an object that
    // stands earlier in the scene.
    EXPECT_EQ(Log(), (std::vector<std::string>{"hidden:start", "shown:tick", "hidden:tick"}));
}

TEST_F(WorldTest, TapsAreTakenByTheTopmostShownObjectWithAnImageOrControl) {
    ASSERT_TRUE(LoadProbe(R"(
  - name: Button
    size: [100, 100]
    tap: [P.Hit, P.Second]
  - name: Cover
    image: pics/a.svg
    position: [200, 0]
  - name: Under
    size: [100, 100]
    position: [200, 0]
    tap: P.Hit
  - name: Over
    size: [100, 100]
    position: [200, 0]
    image: pics/b.svg
  - name: Glass
    image: pics/a.svg
    position: [-200, 0]
    components: {PassThrough: {}}
  - name: Plain
    position: [-200, 0]
    size: [300, 300]
)"));
    t.Frames(1);
    Log().clear();
    t.TapAt(0, 0);  // bound operations run in their order
    EXPECT_EQ(Log(), (std::vector<std::string>{"probe:Hit", "probe:Second"}));
    Log().clear();
    EXPECT_EQ(t.world->HitTest({200, 0}).object, &t.Object("Over"));  // drawn later lies on top
    t.TapAt(200, 0);
    EXPECT_TRUE(Log().empty()) << "a picture over a control swallows the tap";
    t.Object("Over").SetActive(false);
    t.TapAt(200, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"probe:Hit"})) << "a hidden picture blocks nothing";
    // A touch-through picture and an object with neither image nor control take nothing.
    EXPECT_EQ(t.world->HitTest({-200, 0}).object, nullptr);
}

TEST_F(WorldTest, ClipMasksAndDisabledControls) {
    ASSERT_TRUE(LoadProbe(R"(
  - name: Window
    size: [100, 100]
    mask: true
    children:
      - name: Wide
        size: [400, 100]
        tap: P.Hit
  - name: Off
    position: [0, 300]
    size: [100, 100]
    tap: P.Hit
    enabled: false
)"));
    t.Frames(1);
    Log().clear();
    t.TapAt(150, 0);  // outside the mask, though inside the child's rect
    t.TapAt(0, 300);  // a disabled control swallows
    EXPECT_TRUE(Log().empty());
    t.TapAt(40, 0);
    EXPECT_EQ(Log().size(), 1u);
}

// Asking twice for a path gives the same pointer, so two references can be compared by address. A
// failed load gives null and an error with the path in it.
TEST_F(WorldTest, PicturesHaveIdentityByPath) {
    auto* a1 = t.world->Pictures().Get("pics/a.svg");
    auto* a2 = t.world->Pictures().Get("pics/a.svg");
    auto* b = t.world->Pictures().Get("pics/b.svg");
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1, a2);
    EXPECT_NE(a1, b);
    EXPECT_EQ(a1->width, 100);
    std::string error;
    EXPECT_EQ(t.world->Pictures().Get("pics/missing.svg", &error), nullptr);
    EXPECT_NE(error.find("pics/missing.svg"), std::string::npos);
}

TEST_F(WorldTest, SceneSwitchDropsObjectsAndTheirCallsButKeepsSurvivors) {
    ASSERT_TRUE(LoadWithKeeper("Next", "  - {name: Local, components: {Probe: {label: local}}}\n"));
    t.Frames(1);
    Probe* keeper = &t.Get<Probe>("Keeper");
    std::weak_ptr<Component> local = t.Get<Probe>("Local").weak_from_this();
    t.Get<Probe>("Local").Invoke("Hit", 0.5);
    Log().clear();
    t.world->LoadScene("Next");
    t.Frames(1);
    EXPECT_TRUE(local.expired());
    EXPECT_EQ(&t.Get<Probe>("Keeper"), keeper) << "the survivor keeps its component";
    EXPECT_EQ(Log(), (std::vector<std::string>{"local:create"})) << "the second Keeper is dropped unborn";
    int keepers = 0;
    for (const auto& r : t.world->Roots()) keepers += r->Name() == "Keeper";
    EXPECT_EQ(keepers, 1);
    t.Advance(1);
    for (const auto& line : Log()) EXPECT_NE(line, "local:Hit") << "a call never outlives its object";
}

TEST_F(WorldTest, ControlsBoundToADroppedCopyReachTheSurvivor) {
    ASSERT_TRUE(LoadWithKeeper("Again", "  - {name: Button, size: [100, 100], tap: Keeper.Hit}\n"));
    t.world->LoadScene("Again");
    t.Frames(1);
    Log().clear();
    ASSERT_TRUE(t.Tap("Button"));
    EXPECT_EQ(Log(), (std::vector<std::string>{"keeper:Hit"}));
}

TEST_F(WorldTest, AnUnknownOperationNameIsALoudError) {
    ASSERT_TRUE(LoadProbe());
    EXPECT_THROW(t.Call("Probe.Unknown"), std::logic_error);
    EXPECT_TRUE(t.log.Contains("NoSuchOperation"));
}

// The order in a frame is start, taps, delayed calls, ticks. Second was scheduled before the tap,
// yet runs after Hit, because delayed calls have their own place behind the taps.
TEST_F(WorldTest, FramePhasesRunInOrder) {
    ASSERT_TRUE(t.Load(R"(
objects:
  - name: P
    size: [100, 100]
    tap: P.Hit
    components: {Probe: {}}
  - name: Late
    active: false
    components: {Probe: {label: late}}
)"));
    auto& p = t.Get<Probe>("P");
    p.logTicks = true;
    p.Invoke("Second", 0);  // scheduled before the first frame
    Log().clear();
    t.TapAt(0, 0);  // scene start comes before any tap
    EXPECT_EQ(Log(), (std::vector<std::string>{"probe:start", "probe:Hit", "probe:Second", "probe:tick"}));
    t.Object("Late").SetActive(true);  // as a tap or a delayed call would
    Log().clear();
    t.TapAt(0, 0);
    // Late starts before the tap is handled. It has no tick in the log because logTicks is set for
    // P alone.
    EXPECT_EQ(Log(), (std::vector<std::string>{"late:start", "probe:Hit", "probe:tick"}));
}

TEST_F(WorldTest, MusicFollowsItsObjectsVisibilityAndSoundsPlayThroughThePlayer) {
    ASSERT_TRUE(t.Load(R"(
objects:
  - name: Music
    music: sounds/song.wav
  - name: P
    sound_player: true
    components: {Probe: {clip: sounds/ding.wav}}
)"));
    t.Frames(1);
    EXPECT_EQ(t.sound.music, "song");
    t.Object("Music").SetActive(false);
    t.Frames(1);
    EXPECT_EQ(t.sound.music, "");
    t.Call("Probe.Play");
    t.Call("Probe.Play");
    EXPECT_EQ(t.sound.Count("ding"), 2u);
    // Two entries for the whole run: the music is started once and stopped once, and playing the
    // ding twice leaves it alone.
    EXPECT_EQ(t.sound.musicChanges, (std::vector<std::string>{"song", ""}));
}

// Sound effects off: the sound players fall silent, the music plays on, across scenes.
TEST_F(WorldTest, MutedEffectsDropOneShotsButNotTheMusic) {
    const char* scene = R"(
objects:
  - name: Music
    music: sounds/song.wav
  - name: P
    sound_player: true
    components: {Probe: {clip: sounds/ding.wav}}
)";
    ASSERT_TRUE(t.Load(scene));
    t.world->MuteEffects(true);
    t.Frames(1);
    t.Call("Probe.Play");
    EXPECT_EQ(t.sound.Count("ding"), 0u);
    EXPECT_EQ(t.sound.music, "song");
    ASSERT_TRUE(t.Load(scene, "again.yaml"));
    t.Call("Probe.Play");
    EXPECT_EQ(t.sound.Count("ding"), 0u) << "still off in the next scene";
    t.world->MuteEffects(false);
    t.Call("Probe.Play");
    EXPECT_EQ(t.sound.Count("ding"), 1u);
}

TEST_F(WorldTest, ADeadLinkIsNotADanglingPointer) {
    ObjectRef ref;
    {
        auto o = std::make_shared<GameObject>("Temp");
        // The reference is made from a raw pointer and does not own the object, so the end of the
        // block destroys it and ref turns false and null.
        ref = ObjectRef(o.get());
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

// Following a dead link, from a component's link or from a control bound to a component
// that is gone, is a programming error: under strict errors it throws; otherwise it is
// logged and play goes on (a link leads to a stand-in that no scene holds).
TEST_F(WorldTest, ADeadLinkFollowedIsAProgrammingErrorThatNeverCrashes) {
    ASSERT_TRUE(t.Load(R"(
objects:
  - {name: P, position: [0, 0], size: [100, 100], tap: P.ShowOther, components: {Probe: {other: Gone}}}
  - {name: B, position: [200, 0], size: [100, 100], tap: Gone.Hit}
  - {name: Gone, active: false, components: {Probe: {label: gone}}}
)"));
    t.world->Destroy(&t.Object("Gone"));
    t.Frames(1);
    EXPECT_THROW(t.Call("Probe.ShowOther"), std::logic_error);
    EXPECT_TRUE(t.log.Contains("CORE: a link to a scene object that no longer exists was followed"));
    EXPECT_THROW(t.Tap("B"), std::logic_error);
    EXPECT_TRUE(t.log.Contains("CORE: tap on \"B\": its component no longer exists"));

    t.world->strictErrors = false;
    t.log.lines.clear();
    EXPECT_NO_THROW(t.Call("Probe.ShowOther"));
    ASSERT_TRUE(t.Tap("P"));  // inside a frame
    ASSERT_TRUE(t.Tap("B"));
    t.Frames(2);
    EXPECT_EQ(t.log.lines.size(), 3u);
}

TEST_F(WorldTest, ADeadLinkLeadsToAnInertStandInWithEveryPart) {
    t.world->strictErrors = false;
    World::AtWork atWork(*t.world);
    ObjectRef dead;
    GameObject& first = *dead;
    EXPECT_EQ(first.GetWorld(), nullptr);
    EXPECT_FALSE(first.IsShown());
    ASSERT_TRUE(first.image && first.text && first.control);
    EXPECT_FALSE(first.control->enabled);
    first.SetActive(true);
    first.image->picture = t.world->Pictures().Get("pics/a.svg");
    ASSERT_NE(first.image->picture, nullptr);
    GameObject& second = *dead;  // the same object, reset
    EXPECT_EQ(&second, &first);
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(second.image->picture, nullptr);
}

TEST_F(WorldTest, NeedsFramesOnlyWhileSomethingIsPending) {
    ASSERT_TRUE(LoadProbe());
    EXPECT_TRUE(t.world->NeedsFrames()) << "scene start is pending";
    t.Frames(1);
    EXPECT_FALSE(t.world->NeedsFrames());
    t.Get<Probe>("P").Invoke("Hit", 2);
    EXPECT_TRUE(t.world->NeedsFrames());
    EXPECT_NEAR(t.world->SecondsToNextCall(), 2, 1e-9);
}

// A blinking light repeats for ever: it needs frames, but nothing is under way for it.
TEST_F(WorldTest, AnAmbientCallNeedsFramesButIsNotBusy) {
    ASSERT_TRUE(LoadProbe());
    t.Frames(1);
    Probe& p = t.Get<Probe>("P");
    p.InvokeAmbient("Hit", 1);
    EXPECT_TRUE(t.world->NeedsFrames());
    EXPECT_FALSE(t.world->Busy());
    p.Invoke("Hit", 2);
    EXPECT_TRUE(t.world->Busy());
    t.Advance(1.5);  // the ambient call has run; the other still waits
    EXPECT_TRUE(t.world->Busy());
    EXPECT_EQ(t.world->Calls().PendingWork(), 1u);
    t.Advance(1);
    EXPECT_FALSE(t.world->NeedsFrames());
}

}  // namespace
}  // namespace hl::test

namespace hl::test {
namespace {

// A full-screen overlay that counts its taps, like a shown advertisement.
class Curtain : public Overlay {
public:
    void Advance(double seconds) override { shownFor += seconds; }
    // The point is ignored: while up, the curtain covers the whole screen.
    bool Covers(Vec2) const override { return up; }
    void Tap(Vec2) override { ++taps; }
    std::vector<OverlayShape> Shapes() const override { return {}; }
    // While up, it keeps the world asking for frames even when the scene is at rest.
    bool IsAnimating() const override { return up; }
    bool up = true;
    int taps = 0;
    double shownFor = 0;
};

// A tap that changes nothing else (a silent back, a slot) still answers: the control it
// ran, and what lies on it, show pressed for a moment, and frames run until that ends.
TEST_F(WorldTest, ATapShowsItsControlPressedForAMoment) {
    ASSERT_TRUE(LoadProbe(R"(
  - name: Button
    size: [100, 100]
    tap: P.Hit
    children:
      - {name: Label, size: [80, 40]}
  - name: Picture
    position: [200, 0]
    image: pics/a.svg
)"));
    t.Frames(1);
    ASSERT_FALSE(t.world->NeedsFrames());
    t.TapAt(200, 0);  // a picture that swallows the tap runs nothing, so shows nothing
    EXPECT_FALSE(t.Object("Picture").ShowsPressed(t.world->Now()));
    EXPECT_FALSE(t.world->NeedsFrames());
    t.TapAt(0, 0);
    EXPECT_TRUE(t.Object("Button").ShowsPressed(t.world->Now()));
    EXPECT_TRUE(t.Object("Label").ShowsPressed(t.world->Now()));
    EXPECT_TRUE(t.world->NeedsFrames());
    t.Advance(TapControl::kPressedSeconds + 0.05);
    EXPECT_FALSE(t.Object("Button").ShowsPressed(t.world->Now()));
    EXPECT_FALSE(t.world->NeedsFrames());
}

TEST_F(WorldTest, AnOverlayTakesTapsBeforeTheScene) {
    ASSERT_TRUE(t.Load("objects: [{name: P, size: [100, 100], tap: P.Hit, components: {Probe: {}}}]"));
    Curtain curtain;
    t.world->AddOverlay(&curtain);
    t.Frames(1);
    Log().clear();
    EXPECT_TRUE(t.world->HitTest({0, 0}).byOverlay);
    t.TapAt(0, 0);
    EXPECT_EQ(curtain.taps, 1);
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(t.world->NeedsFrames());
    // The curtain stays added but no longer covers the point, so the tap falls through to the
    // scene.
    curtain.up = false;
    t.TapAt(0, 0);
    EXPECT_EQ(Log(), (std::vector<std::string>{"probe:Hit"}));
    // One frame from Frames and one from each of the two taps. The last ran with the curtain down,
    // so an overlay is advanced whether it covers or not.
    EXPECT_NEAR(curtain.shownFor, 3.0 / 60, 1e-9);
    // The world was given a pointer to a local object and outlives it, so the curtain must be
    // taken out before the test returns.
    t.world->RemoveOverlay(&curtain);
}

}  // namespace
}  // namespace hl::test
