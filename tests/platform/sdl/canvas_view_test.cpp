// Window pixels and canvas units map both ways through one letterboxed transform, and
// only a short, still press is a tap.
#include <gtest/gtest.h>

#include "platform/sdl/canvas_view.h"
#include "platform/sdl/tap_tracker.h"

namespace hl::sdl {
namespace {

struct SizeCase {
    const char* what;
    int w, h;
    float scale;
    float barX, barY;  ///< letterbox on each side
};

class CanvasViewAt : public ::testing::TestWithParam<SizeCase> {};

TEST_P(CanvasViewAt, MapsTapsAndDrawingThroughTheSameTransform) {
    const SizeCase& c = GetParam();
    CanvasView view(c.w, c.h);
    EXPECT_FLOAT_EQ(view.Scale(), c.scale);
    // The canvas corners land on the inner edges of the bars.
    PixelRect all = view.ToPixels({0, 0, 720, 1280});
    EXPECT_NEAR(all.x, c.barX, 0.01);
    EXPECT_NEAR(all.y, c.barY, 0.01);
    // A point goes to pixels and back unchanged.
    for (Vec2 p : {Vec2{0, 0}, Vec2{-350, 600}, Vec2{123, -456}}) {
        PixelRect r = view.ToPixels({p.x, p.y, 0, 0});
        auto back = view.ToCanvas(r.x, r.y);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, p.x, 0.01);
        EXPECT_NEAR(back->y, p.y, 0.01);
    }
    // y is up: the top pixel row is the top of the canvas.
    auto top = view.ToCanvas(c.w / 2.f, c.barY + 0.5f);
    ASSERT_TRUE(top);
    EXPECT_GT(top->y, 639);
    // The bars take no taps.
    if (c.barX > 1) {
        EXPECT_FALSE(view.ToCanvas(c.barX / 2, c.h / 2.f));
    }
    if (c.barY > 1) {
        EXPECT_FALSE(view.ToCanvas(c.w / 2.f, c.barY / 2));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CanvasViewAt,
                         ::testing::Values(SizeCase{"phone, exact", 1080, 1920, 1.5f, 0, 0},
                                           SizeCase{"landscape desktop", 1920, 1080, 1080 / 1280.f,
                                                    (1920 - 720 * 1080 / 1280.f) / 2, 0},
                                           SizeCase{"tall phone", 1080, 2400, 1.5f, 0, (2400 - 1920) / 2.f}),
                         [](const auto& param) { return std::to_string(param.param.w) + "x" + std::to_string(param.param.h); });

struct PressCase {
    const char* what;
    Vec2 down, up;
    bool tap;
};

// How long a press is held is no input at all: slow tappers lose no taps.
TEST(TapTracker, APressEndingNearItsStartIsATapHoweverLongItWasHeld) {
    const PressCase cases[] = {
        {"still", {10, 10}, {10, 10}, true},
        {"a small wobble", {10, 10}, {17, 15}, true},
        {"a drag", {10, 10}, {40, 10}, false},
    };
    for (const auto& c : cases) {
        TapTracker t;
        t.Press(1, c.down);
        auto tap = t.Release(1, c.up);
        EXPECT_EQ(tap.has_value(), c.tap) << c.what;
        if (tap) {
            EXPECT_FLOAT_EQ(tap->x, c.down.x) << c.what;
        }
        EXPECT_FALSE(t.Release(1, c.up)) << c.what << ": one release, one tap";
    }
}

TEST(TapTracker, ADragAwayAndBackIsNoTap) {
    TapTracker t;
    t.Press(1, Vec2{0, 0});
    t.Move(1, Vec2{100, 0});
    EXPECT_FALSE(t.Release(1, Vec2{0, 0}));
}

TEST(TapTracker, FingersAreTrackedApartAndTheLetterboxTakesNothing) {
    TapTracker t;
    t.Press(1, Vec2{0, 0});
    t.Press(2, Vec2{200, 0});
    EXPECT_TRUE(t.Release(2, Vec2{200, 0}));
    EXPECT_TRUE(t.Release(1, Vec2{0, 0}));
    t.Press(3, std::nullopt);
    EXPECT_FALSE(t.Release(3, Vec2{0, 0}));
    t.Press(4, Vec2{0, 0});
    EXPECT_FALSE(t.Release(4, std::nullopt));
}

}  // namespace
}  // namespace hl::sdl
