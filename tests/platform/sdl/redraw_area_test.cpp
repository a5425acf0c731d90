// Where a change is drawn again: pictures drawn at their own size may be cut anywhere, a
// scaled one only above and below (SDL's software renderer scales a picture cut at the
// sides with other rounding, partial_redraw_test.cpp shows the pixels).
#include <gtest/gtest.h>

#include "platform/sdl/draw_ops.h"

namespace hl::sdl {
namespace {

DrawOp Picture(SDL_Rect at, bool exact) {
    DrawOp op;
    op.kind = DrawOp::Kind::Picture;
    op.dst = {static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w), static_cast<float>(at.h)};
    op.clip = {0, 0, 1000, 1000};
    op.exact = exact;
    return op;
}

std::vector<SDL_Rect> Area(const SDL_Rect& changed, const std::vector<DrawOp>& ops) {
    DirtyRegion d;
    d.Add(changed);
    return RedrawArea(d, ops).Rects();
}

bool Same(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].w != b[i].w || a[i].h != b[i].h) return false;
    return true;
}

TEST(RedrawArea, GrowsSidewaysOnlyOverScaledPicturesItMeets) {
    const DrawOp backdrop = Picture({0, 0, 1000, 1000}, true);
    const DrawOp scaledBand = Picture({0, 100, 1000, 50}, false);   // a glow drawn scaled, rows 100..150
    const DrawOp scaledNear = Picture({600, 120, 300, 300}, false);  // met once the band has grown
    DrawOp text = Picture({0, 400, 1000, 40}, false);
    text.kind = DrawOp::Kind::Text;
    struct Case {
        const char* what;
        SDL_Rect changed;
        std::vector<DrawOp> ops;
        std::vector<SDL_Rect> redrawn;
    } cases[] = {
        {"at size: only the change", {40, 500, 20, 30}, {backdrop}, {{40, 500, 20, 30}}},
        {"text and fills cut cleanly", {40, 410, 20, 10}, {backdrop, text}, {{40, 410, 20, 10}}},
        {"beside a scaled picture, not on it", {40, 200, 20, 30}, {backdrop, scaledBand}, {{40, 200, 20, 30}}},
        {"on a scaled picture: its whole width", {40, 110, 20, 10}, {backdrop, scaledBand}, {{0, 110, 1000, 10}}},
        {"and over what that width meets", {40, 110, 20, 10}, {backdrop, scaledNear, scaledBand}, {{0, 110, 1000, 10}}},
        {"a scaled picture met only once grown", {40, 130, 20, 10}, {scaledNear, scaledBand}, {{0, 130, 1000, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Same(Area(c.changed, c.ops), c.redrawn));
    }
}

TEST(RedrawArea, RectsThatMergeOnceGrownAreGrownAgain) {
    // Two changes apart, each on one side; grown over the band they merge into one rect
    // that reaches the tall scaled picture's rows, which must then be drawn whole too.
    const DrawOp band = Picture({0, 100, 1000, 20}, false);
    const DrawOp tall = Picture({700, 115, 200, 400}, false);
    DirtyRegion d;
    d.Add({10, 100, 10, 20});
    d.Add({500, 110, 10, 100});
    const std::vector<SDL_Rect> area = RedrawArea(d, {band, tall}).Rects();
    ASSERT_EQ(area.size(), 1u);
    EXPECT_EQ(area[0].x, 0);
    EXPECT_EQ(area[0].w, 1000);
    EXPECT_EQ(area[0].y, 100);
    EXPECT_EQ(area[0].h, 110);
}

}  // namespace
}  // namespace hl::sdl
