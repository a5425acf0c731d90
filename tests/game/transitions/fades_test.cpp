// Alpha fades on covers and the touch-through filter.
#include <gtest/gtest.h>

#include <string>

#include "game/navigation/move_manager.h"
#include "game/transitions/fades.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Loads a single cover with a fade on it, runs a number of frames and reads the opacity of its
// image. At 60 frames a second a fadetime of 2 takes 120 frames, upward for fadeout and downward
// for fadein. IsAnimating and NeedsFrames are checked alongside, because they decide whether an
// idle scene goes on being drawn. The touch test builds its own scene, with a button beneath the
// cover.
class Fades : public ::testing::Test {
protected:
    // The scenes name cover.svg, so the picture is made before each test loads one.
    void SetUp() override { t.MakePicture("cover.svg", 720, 1280); }
    // One cover carrying `component` with `fadetime`, shown at scene start or not.
    void LoadCover(const std::string& component, float fadetime, bool shown = true) {
        // The component name and its fadetime go into the scene text, so the values take the same
        // way in as those of a real scene.
        ASSERT_TRUE(t.Load("objects:\n  - name: Cover\n    image: cover.svg\n    active: " +
                           std::string(shown ? "true" : "false") + "\n    components: {" + component +
                           ": {fadetime: " + std::to_string(fadetime) + "}}\n"));
    }
    float Opacity() { return t.Object("Cover").image->color.a; }
    TestWorld t;
};

TEST_F(Fades, FadeoutReachesOpaqueAfterItsTimeAndStaysDrawnOpaque) {
    LoadCover("fadeout", 2);
    t.Frames(1);
    EXPECT_NEAR(Opacity(), 1.0 / 120, 1e-5);  // the first frame already moves it
    t.Frames(59);
    EXPECT_NEAR(Opacity(), 0.5, 1e-4);
    EXPECT_TRUE(t.Get<fadeout>("Cover").IsAnimating());
    t.Frames(60);
    // The opacity is a sum of 120 small float steps, hence the tolerance.
    EXPECT_NEAR(Opacity(), 1.0, 1e-4);
    t.Frames(60);
    EXPECT_GT(Opacity(), 1.0f);  // not clamped; the drawing clamps it
    EXPECT_FALSE(t.Get<fadeout>("Cover").IsAnimating());
    EXPECT_FALSE(t.world->NeedsFrames());
}

TEST_F(Fades, FadeinShorterThanTheTitleCoversLifeIsTransparentBeforeTheCoverGoes) {
    LoadCover("fadein", 2);
    t.Frames(1);
    EXPECT_NEAR(Opacity(), 1 - 1.0 / 120, 1e-5);
    t.Frames(59);
    EXPECT_NEAR(Opacity(), 0.5, 1e-4);
    EXPECT_TRUE(t.world->NeedsFrames());  // the idle loop keeps drawing the fade
    // One second has already run, so this brings the total to 2.5 s, half a second past the end of
    // the fade.
    t.Advance(2.5 - 1);
    // Zero or less is accepted, since the value need not stop exactly at 0.
    EXPECT_LE(Opacity(), 0.0f);
    EXPECT_FALSE(t.Get<fadein>("Cover").IsAnimating());
    EXPECT_FALSE(t.world->NeedsFrames());
}

TEST_F(Fades, AHiddenCoverPausesItsClockAndContinuesWhenShownAgain) {
    for (const char* component : {"fadein", "fadeout"}) {
        SCOPED_TRACE(component);
        LoadCover(component, 2, false);
        t.Frames(30);  // not started while hidden
        t.Object("Cover").SetActive(true);
        t.Frames(60);
        float halfway = Opacity();
        // 60 of 120 frames give 0.5. Had the 30 hidden frames counted, it would be 90 of 120, or
        // 0.75 for fadeout and 0.25 for fadein.
        EXPECT_NEAR(halfway, 0.5, 1e-4);
        t.Object("Cover").SetActive(false);
        t.Frames(90);
        // Compared exactly, because nothing may touch the opacity while the cover is hidden.
        EXPECT_EQ(Opacity(), halfway);
        EXPECT_FALSE(t.world->NeedsFrames());
        t.Object("Cover").SetActive(true);
        t.Frames(30);
        // 60 frames before the pause and 30 after make 90 of 120, so the 90 hidden frames between
        // them left no trace.
        EXPECT_NEAR(Opacity(), std::string(component) == "fadein" ? 0.25 : 0.75, 1e-4);
    }
}

TEST_F(Fades, TheSceneCheckRejectsAFadetimeThatIsNotAboveZero) {
    for (const char* component : {"fadein", "fadeout"})
        for (const char* fadetime : {"0", "-1"}) {
            SCOPED_TRACE(std::string(component) + " fadetime " + fadetime);
            auto problems = t.Problems("objects:\n  - name: Cover\n    image: cover.svg\n    components: {" +
                                       std::string(component) + ": {fadetime: " + fadetime + "}}\n");
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find("fadetime"), std::string::npos);
        }
}

TEST_F(Fades, AZeroFadetimeSetInPlayEndsTheFadeWithoutDividingByIt) {
    for (auto [component, end] : {std::pair{"fadein", 0.0f}, {"fadeout", 1.0f}}) {
        SCOPED_TRACE(component);
        LoadCover(component, 1);
        // The scene check refuses a fadetime of 0, so the cover loads with 1 and the field is
        // changed afterwards.
        if (std::string(component) == "fadein")
            t.Get<fadein>("Cover").fadetime = 0;
        else
            t.Get<fadeout>("Cover").fadetime = 0;
        t.Frames(2);
        // An exact match, as the end value must come out as 0 or 1 and not as the infinity or NaN
        // of a division by zero.
        EXPECT_EQ(Opacity(), end);
        // The fade is the cover's only component, and reading it through the list avoids another
        // branch on its type.
        EXPECT_FALSE(t.Object("Cover").Components()[0]->IsAnimating());
    }
}

TEST_F(Fades, ATouchThroughCoverLetsTheTapReachTheControlBeneath) {
    // The run without IgnoreTouch proves that the cover really lies over the button; otherwise the
    // first run would pass for the wrong reason.
    for (bool touchThrough : {true, false}) {
        SCOPED_TRACE(touchThrough ? "with IgnoreTouch" : "without");
        std::string cover = "  - name: Cover\n    size: [720, 1280]\n    image: cover.svg\n";
        if (touchThrough) cover += "    components: {IgnoreTouch: {}}\n";
        // The cover is appended after the button, which puts it on top.
        ASSERT_TRUE(t.LoadGame(R"(
objects:
  - name: MoveManager
    components: {MoveManager: {Menu_Go: Menu}}
  - name: Menu
    active: false
  - name: MenuButton
    size: [100, 100]
    tap: [MoveManager.AAAAMenu_open]
)" + cover));
        t.Frames(1);
        // The button has no position of its own, so it sits at the origin, well inside the 720 by
        // 1280 cover.
        t.TapAt(0, 0);
        t.Frames(1);
        EXPECT_EQ(t.Object("Menu").ActiveSelf(), touchThrough);
    }
}

}  // namespace
}  // namespace hl::test
