// The headless renderer draws a fixture scene as laid out: pictures, plain rects with
// clamped opacity, clip masks, scale, text, overlays, letterbox; checked at chosen pixels.
#include <gtest/gtest.h>

#include "platform/sdl/headless_frame.h"

namespace hl::test {
namespace {

// Loads small scenes into a TestWorld, draws them into a HeadlessFrame and compares single pixels
// with the colours the layout should give. Positions are centres in canvas units, with the origin
// mid-screen and y up; AtCanvas reads in those units, At in target pixels. A change in the world
// reaches the pixels only with the next Draw, so each check follows one. The objects here stand
// apart, so that a probe meets one case at a time.
const char* kFixture = R"(
objects:
  - name: Backdrop
    size: [720, 1280]
    image: {color: "#204060"}
  - name: Gray
    position: [-200, 300]
    image: pictures/gray.svg
  - name: Window
    position: [200, 300]
    size: [100, 100]
    mask: true
    children:
      - name: Spill
        size: [300, 300]
        image: {color: "#00ff00"}
  - name: Half
    position: [-200, 0]
    size: [100, 100]
    image: {color: "#ffffff", opacity: 0.5}
  - name: Over
    position: [0, 0]
    size: [100, 100]
    image: {color: "#ffffff", opacity: 1.7}
  - name: Under
    position: [200, 0]
    size: [100, 100]
    image: {color: "#ffffff", opacity: -0.3}
  - name: Big
    position: [0, -300]
    scale: 2
    size: [50, 50]
    image: {color: "#ff0000"}
  - name: Hidden
    position: [-200, -300]
    size: [100, 100]
    active: false
    image: {color: "#ffff00"}
  - name: Word
    position: [0, -500]
    size: [600, 120]
    text: {text: "HHHH", font: plain, size: 100, color: "#ffffff"}
)";

// Puts a magenta rect where the fixture shows only its backdrop, so magenta at (0, 600) can come
// only from the overlay.
class Banner : public Overlay {
public:
    void Advance(double) override {}
    bool Covers(Vec2) const override { return false; }
    void Tap(Vec2) override {}
    std::vector<OverlayShape> Shapes() const override { return {{{0, 600, 720, 80}, {1, 0, 1, 1}, "", 28, {}}}; }
    bool IsAnimating() const override { return false; }
};

// Must stay equal to the Backdrop colour in the scenes, #204060.
const Rgba kBackdrop{0x20, 0x40, 0x60};

// The picture is made before the load because the scene refers to it. Gray states no size, so it
// takes the picture's 200 x 100 and spans x -300..-100.
bool LoadFixture(TestWorld& tw) {
    tw.MakePicture("pictures/gray.svg", 200, 100);
    return tw.Load(kFixture);
}

struct Probe {
    const char* what;
    float x, y;
    Rgba want;
};

TEST(SceneRenderer, DrawsTheFixtureAtChosenPixels) {
    TestWorld tw;
    ASSERT_TRUE(LoadFixture(tw));
    Banner banner;
    tw.world->AddOverlay(&banner);
    HeadlessFrame frame(tw);
    frame.Draw(*tw.world);
    // Probes sit just either side of an edge. The mask spans x 150..250 and its child 50..350, so
    // 320 is on the child but cut off. Big is 50 * 2 = 100 wide, reaching x = 50: 45 is red, 55 is
    // not. Half opacity gives red (255 + 32) / 2 = 143.
    const Probe probes[] = {
        {"backdrop", -300, -100, kBackdrop},
        {"picture centre", -200, 300, {128, 128, 128}},
        {"picture edge inside", -295, 300, {128, 128, 128}},
        {"beside the picture", -310, 300, kBackdrop},
        {"masked child inside its mask", 200, 300, {0, 255, 0}},
        {"masked child outside its mask", 320, 300, kBackdrop},
        {"half opacity", -200, 0, {(255 + 0x20) / 2, (255 + 0x40) / 2, (255 + 0x60) / 2}},
        {"opacity above 1 clamps", 0, 0, {255, 255, 255}},
        {"opacity below 0 clamps", 200, 0, kBackdrop},
        {"scaled rect inside", 45, -300, {255, 0, 0}},
        {"scaled rect outside", 55, -300, kBackdrop},
        {"hidden object", -200, -300, kBackdrop},
        {"overlay above the scene", 0, 600, {255, 0, 255}},
    };
    for (const auto& p : probes) EXPECT_TRUE(Near(frame.AtCanvas(p.x, p.y), p.want)) << p.what;
}

TEST(SceneRenderer, DrawsTextInsideItsRect) {
    TestWorld tw;
    ASSERT_TRUE(LoadFixture(tw));
    HeadlessFrame frame(tw);
    frame.Draw(*tw.world);
    int bright = 0;
    // Counts bright samples instead of naming pixels, so the exact letter shapes don't matter. The
    // backdrop's red is 32, so only the white text can pass 200.
    for (int x = -300; x <= 300; x += 2)
        if (frame.AtCanvas(static_cast<float>(x), -500).r > 200) ++bright;
    EXPECT_GT(bright, 10) << "the letters cross the middle of their rect";
    // The rect is 120 high round y = -500 and ends at -560, 20 units above this point.
    EXPECT_TRUE(Near(frame.AtCanvas(0, -580), kBackdrop)) << "below the rect";
}

/// A control that does nothing when tapped: only the pressed look answers.
struct Silent : Component {
    static constexpr const char* kTypeName = "Silent";
    // The op name is what the scene's "tap: Knob.Nothing" refers to, after the object's name.
    static void Describe(TypeBuilder<Silent>& b) { b.Op("Nothing", &Silent::Nothing); }
    void Nothing() {}
};

// One place draws the pressed state: the control's picture or colour and its label darken.
TEST(SceneRenderer, DrawsAPressedControlDarkerUntilThePressEnds) {
    TestWorld tw;
    // Registered before the load, since the scene names the component.
    tw.registry.Add<Silent>();
    ASSERT_TRUE(tw.Load(R"(
objects:
  - name: Knob
    size: [200, 200]
    image: {color: "#c8c8c8"}
    tap: Knob.Nothing
    components: {Silent: {}}
    children:
      - {name: Face, position: [0, 0], size: [80, 80], image: {color: "#ffffff"}}
)"));
    tw.Frames(1);
    HeadlessFrame frame(tw);
    frame.Draw(*tw.world);
    // (80, 80) is on the knob, which reaches 100, but clear of the face, which reaches 40.
    EXPECT_TRUE(Near(frame.AtCanvas(80, 80), {200, 200, 200}));
    tw.TapAt(80, 80);
    frame.Draw(*tw.world);
    // Pressed colours are 0.7 of the normal ones: 200 gives 140, and the face's 255 gives 178.5,
    // rounded to 179. The face darkens though it has no tap of its own.
    EXPECT_TRUE(Near(frame.AtCanvas(80, 80), {140, 140, 140})) << "the control";
    EXPECT_TRUE(Near(frame.AtCanvas(0, 0), {179, 179, 179})) << "what lies on it";
    // The extra 0.05 s takes the time past the end of the press, not just up to it.
    tw.Advance(TapControl::kPressedSeconds + 0.05);
    frame.Draw(*tw.world);
    EXPECT_TRUE(Near(frame.AtCanvas(80, 80), {200, 200, 200}));
}

/// The outline --show-hotspots draws round a control.
struct Tapped : Component {
    static constexpr const char* kTypeName = "Tapped";
    static void Describe(TypeBuilder<Tapped>& b) { b.Op("Hit", &Tapped::Hit); }
    void Hit() {}
};

// The outline goes round what a finger reaches (platform/core/reach.h): a button whose
// centre a dot covers, but not one a lid hides.
TEST(SceneRenderer, OutlinesTheControlsAFingerReaches) {
    TestWorld tw;
    tw.registry.Add<Tapped>();
    tw.MakePicture("pics/dot.svg", 20, 20);
    tw.MakePicture("pics/lid.svg", 120, 120);
    ASSERT_TRUE(tw.Load(R"(
objects:
  - {name: T, components: {Tapped: {}}}
  - {name: Backdrop, size: [720, 1280], image: {color: "#204060"}}
  - {name: Dotted, position: [-200, 0], size: [200, 200], image: {color: "#204060"}, tap: T.Hit}
  - {name: Dot, position: [-200, 0], image: pics/dot.svg}
  - {name: Buried, position: [200, 0], size: [100, 100], tap: T.Hit}
  - {name: Lid, position: [200, 0], image: pics/lid.svg}
)"));
    tw.Frames(1);
    // One pixel per canvas unit, so a probe one unit inside an edge reads the outline's own pixel.
    HeadlessFrame frame(tw, 720, 1280, size_t{96} << 20, true);
    frame.Draw(*tw.world);
    // The button has the backdrop's colour, so only an outline can make its edge at x = -300 stand
    // out.
    EXPECT_TRUE(Near(frame.AtCanvas(-299, 0), {255, 26, 153})) << "the left edge of the dotted button";
    // The lid spans x 140..260 and the button 150..250, so the button is wholly covered; an
    // outline would show at 151 instead of the lid's grey.
    EXPECT_TRUE(Near(frame.AtCanvas(151, 0), {128, 128, 128})) << "the buried button's edge shows the lid";
}

TEST(SceneRenderer, LetterboxesAWideTarget) {
    TestWorld tw;
    ASSERT_TRUE(LoadFixture(tw));
    HeadlessFrame frame(tw, 1000, 640);  // the canvas at half scale, with bars of 140 px
    frame.Draw(*tw.world);
    // The canvas takes 720 * 0.5 = 360 columns, 140 to 499 and on to 859, so pixels 10 and 990
    // both fall in the bars.
    EXPECT_TRUE(Near(frame.At(10, 320), {0, 0, 0})) << "left bar";
    EXPECT_TRUE(Near(frame.At(990, 320), {0, 0, 0})) << "right bar";
    // AtCanvas allows for the bars and the scale: x = -300 is pixel column 500 - 150 = 350.
    EXPECT_TRUE(Near(frame.AtCanvas(-300, -100), kBackdrop));
    EXPECT_TRUE(Near(frame.AtCanvas(200, 300), {0, 255, 0}));
}

}  // namespace
}  // namespace hl::test
