// Where a finger reaches: the centre of what shows on the canvas, else the first point of a
// 5 x 5 grid over it that the hit test gives the object; never under an overlay. Everything
// that asks (the back key, scripts, the scene check, the play library) gets the same answer.
#include "platform/core/reach.h"

#include <gtest/gtest.h>

#include "platform/core/back_key.h"
#include "platform/core/probe_component.h"
#include "platform/play/controls.h"
#include "platform/scene/scene_check.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Each control is P.Hit unless it says otherwise; the canvas is 720 x 1280 about the origin.
const char* kScene = R"(
back_control: Dotted
objects:
  - {name: P, components: {Probe: {}}}
  # The probe: a button whose centre a small dot covers; its corners are free.
  - {name: Dotted, position: [-200, 400], size: [200, 200], tap: P.Hit}
  - {name: Dot, position: [-200, 400], image: pics/dot.svg}
  # The centre and the grid's first point are covered: the tap lands on the second, rightwards.
  - {name: Cornered, position: [-230, -230], size: [200, 200], tap: P.Hit}
  - {name: CentreDot, position: [-230, -230], image: pics/dot.svg}
  - {name: CornerPatch, position: [-310, -310], image: pics/patch.svg}
  - {name: Plain, position: [200, 400], size: [100, 100], tap: P.Hit}
  - {name: Buried, position: [200, 200], size: [100, 100], tap: P.Hit}
  - {name: Lid, position: [200, 200], image: pics/lid.svg}
  - {name: Glassed, position: [-200, 200], size: [100, 100], tap: P.Hit}
  - {name: Glass, position: [-200, 200], image: pics/lid.svg, components: {PassThrough: {}}}
  - {name: Beyond, position: [1000, 0], size: [100, 100], tap: P.Hit}
  - {name: Edge, position: [360, 0], size: [200, 100], tap: P.Hit}
  - name: Shut
    active: false
    children: [{name: InShut, size: [100, 100], tap: P.Hit}]
  # A slot 40 units high: only the top of the button in it shows.
  - name: Slot
    position: [0, -200]
    size: [200, 40]
    mask: true
    children: [{name: Peeking, position: [0, -30], size: [100, 100], tap: P.Hit}]
  - name: Closed
    position: [0, -350]
    size: [100, 100]
    mask: true
    children: [{name: MaskedAway, position: [300, 0], size: [100, 100], tap: P.Hit}]
  - {name: Off, position: [-250, -500], size: [100, 100], tap: P.Hit, enabled: false}
  - {name: Unbound, position: [-100, -500], size: [100, 100], tap: []}
  - {name: Sticker, position: [50, -500], image: pics/lid.svg}
  - {name: Ghost, position: [250, -500], image: pics/lid.svg, components: {PassThrough: {}}}
  # Under the ad band along the top (y 500 and up): wholly, and up to its middle.
  - {name: UnderAd, position: [0, 570], size: [100, 100], tap: P.Hit}
  - {name: HalfUnderAd, position: [200, 500], size: [100, 100], tap: P.Hit}
)";

/// An ad that takes every tap in a band across the top of the canvas.
struct AdBand : Overlay {
    void Advance(double) override {}
    bool Covers(Vec2 p) const override { return p.y >= 500; }
    void Tap(Vec2) override {}
    std::vector<OverlayShape> Shapes() const override { return {}; }
    bool IsAnimating() const override { return false; }
};

struct Case {
    const char* object;
    const char* why;  ///< empty when reached
    Vec2 point;       ///< where the tap lands, when reached
    bool runs;        ///< a tap there runs the control (TakesTaps)
};

const Case kCases[] = {
    {"Dotted", "", {-280, 320}, true},  // the centre is the dot's: the grid's first point, bottom left
    {"Cornered", "", {-270, -310}, true},
    {"Plain", "", {200, 400}, true},
    {"Buried", "taken by Lid", {}, true},
    {"Glassed", "", {-200, 200}, true},  // a touch-through cover lets the tap by
    {"Beyond", "it is not on screen", {}, true},
    {"Edge", "", {310, 0}, true},  // the centre of the half on the canvas
    {"InShut", "it is hidden", {}, true},
    {"Peeking", "", {0, -200}, true},  // the centre of the part the mask shows
    {"MaskedAway", "it is not on screen", {}, true},
    {"Off", "", {-250, -500}, false},  // a finger lands on it; the tap is swallowed
    {"Unbound", "", {-100, -500}, false},
    {"Sticker", "", {50, -500}, false},
    {"Ghost", "it does not take taps", {}, false},
    {"UnderAd", "taken by an overlay", {}, true},
    {"HalfUnderAd", "", {160, 460}, true},  // the grid's first point below the band
};

class ReachTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.registry.Add<Probe>();
        t.registry.Add<PassThrough>();
        t.MakePicture("pics/dot.svg", 20, 20);
        t.MakePicture("pics/lid.svg", 120, 120);
        t.MakePicture("pics/patch.svg", 40, 40);
        ASSERT_TRUE(t.Load(kScene));
        t.world->AddOverlay(&ad);
        t.Frames(1);
        Probe::sharedLog.clear();
    }
    AdBand ad;
    TestWorld t;
};

TEST_F(ReachTest, AFingerLandsWhereTheRuleSays) {
    for (const Case& c : kCases) {
        const GameObject& o = t.Object(c.object);
        Reach r = ReachOf(*t.world, o);
        EXPECT_EQ(r.Why(), c.why) << c.object;
        EXPECT_EQ(TakesTaps(o), c.runs) << c.object;
        if (!r.Reached()) continue;
        EXPECT_FLOAT_EQ(r.point.x, c.point.x) << c.object;
        EXPECT_FLOAT_EQ(r.point.y, c.point.y) << c.object;
        EXPECT_EQ(t.world->HitTest(r.point).object, &o) << c.object << ": the point is its own";
    }
}

TEST_F(ReachTest, ScriptsAndThePlayLibraryAskTheRule) {
    std::map<std::string, Vec2> listed;
    for (const play::Control& c : play::ReachableControls(*t.world)) listed[c.object->Name()] = c.point;
    for (const Case& c : kCases) {
        Vec2 point;
        EXPECT_EQ(play::AimAt(*t.world, t.Object(c.object), point), c.why) << c.object;
        bool runs = c.runs && std::string(c.why).empty();
        ASSERT_EQ(listed.count(c.object), runs ? 1u : 0u) << c.object;
        if (!runs) continue;
        EXPECT_FLOAT_EQ(listed[c.object].x, c.point.x) << c.object;
        EXPECT_FLOAT_EQ(listed[c.object].y, c.point.y) << c.object;
    }
    auto some = play::ReachableControls(*t.world, [](const GameObject& o) { return o.Name() == "Dotted"; });
    ASSERT_EQ(some.size(), 1u) << "`among` keeps only what it accepts";
    EXPECT_FLOAT_EQ(some[0].point.x, -280);
}

TEST_F(ReachTest, TheSceneCheckAsksTheRule) {
    for (const ControlReach& r : ReachOfControls(*t.world, nullptr, Rect{0, 0, 720, 1280})) {
        std::string name = r.object->Name();
        for (const Case& c : kCases) {
            if (name != c.object) continue;
            // What shows nothing on the canvas is not tried.
            if (r.tried) {
                EXPECT_EQ(r.tap.Why(), c.why) << name;
            } else {
                EXPECT_STREQ(c.why, "it is not on screen") << name;
            }
        }
    }
}

TEST_F(ReachTest, TheBackKeyTapsWhereAFingerReaches) {
    PressBackKey(*t.world);
    t.Frames(1);
    EXPECT_EQ(Probe::sharedLog, std::vector<std::string>{"probe:Hit"}) << "the back control's centre is the dot's";
    t.Object("Dot").scale = 20;  // now the dot hides the whole button
    PressBackKey(*t.world);
    t.Frames(1);
    EXPECT_EQ(Probe::sharedLog.size(), 1u);
}

}  // namespace
}  // namespace hl::test
