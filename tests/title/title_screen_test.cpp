// The shipped title screen as a finger meets it: every control at least 80 units tall
// and wide, on screen, and apart from the others, on the title and on its question.
#include <gtest/gtest.h>

#include "scenes/shipped_world.h"

namespace hl::test {
namespace {

void ExpectControlsFitAFinger(World& world, const char* state) {
    std::vector<LayoutItem> controls;
    for (const auto& item : world.Layout())
        if (item.object->control && world.HitTest({item.rect.cx, item.rect.cy}).object == item.object)
            controls.push_back(item);
    ASSERT_GE(controls.size(), 2u) << state;
    const Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    for (size_t i = 0; i < controls.size(); ++i) {
        const Rect& r = controls[i].rect;
        const std::string& name = controls[i].object->Name();
        EXPECT_GE(r.w, 80) << state << ": " << name;
        EXPECT_GE(r.h, 80) << state << ": " << name;
        EXPECT_EQ(r.Intersect(canvas).w * r.Intersect(canvas).h, r.w * r.h) << state << ": " << name << " leaves the screen";
        for (size_t k = i + 1; k < controls.size(); ++k)
            EXPECT_TRUE(r.Intersect(controls[k].rect).Empty())
                << state << ": " << name << " overlaps " << controls[k].object->Name();
    }
}

TEST(TitleScreen, EveryControlFitsAFingerAndOverlapsNoOther) {
    ShippedWorld w;
    ASSERT_TRUE(w.world->LoadSceneNow("TitleScene"));
    w.Frames(200);  // the opening cover has gone
    ExpectControlsFitAFinger(*w.world, "title");
    w.store->SetInt("KEY_DATE2", 1);
    ASSERT_TRUE(w.world->LoadSceneNow("TitleScene"));
    w.Frames(200);
    ASSERT_TRUE(w.Tap("NewGameButton"));
    ExpectControlsFitAFinger(*w.world, "question");
}

}  // namespace
}  // namespace hl::test
