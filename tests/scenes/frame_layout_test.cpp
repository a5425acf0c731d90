// Where the game screen's frame puts things: the positions the components write land on
// the screen where they are meant to (a parked or resting object off screen, an overlay
// over the current view, the selection frame over its slot).
#include <gtest/gtest.h>

#include "game/inventory/item_manager.h"
#include "game/navigation/move_manager.h"
#include "scenes/shipped_world.h"

namespace hl::test {
namespace {

// Measures where named objects of the shipped GameScene appear, in canvas units with the origin at
// the centre and y growing upwards. Each test starts from a freshly loaded scene, changes a
// manager's field or calls one of its operations by name, and runs a frame before it reads the
// rectangles again. Rectangles are given as centre and size.
const Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};
// Spans x from -350 to 350 and y from -70 to 530, since 230 - 300 = -70 and 230 + 300 = 530.
const Rect kViewWindow{0, 230, 700, 600};

// An object that is not shown has an empty rectangle and counts as off screen; one that overlaps
// the canvas even partly does not.
bool OffScreen(const Rect& r) { return r.Empty() || r.Intersect(kCanvas).Empty(); }

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.cx, want.cx, 1) << what;
    EXPECT_NEAR(got.cy, want.cy, 1) << what;
    EXPECT_NEAR(got.w, want.w, 1) << what;
    EXPECT_NEAR(got.h, want.h, 1) << what;
}

class FrameLayout : public ::testing::Test {
protected:
    // The managers are looked up only after the load, because they belong to the loaded scene. If
    // the load fails, the assertion ends the setup and the test body does not run.
    void SetUp() override {
        ASSERT_TRUE(w.world->LoadSceneNow("GameScene"));
        w.Frames(1);
        move = w.world->Find("MoveManager")->GetComponent<MoveManager>();
        items = w.world->Find("ItemManager")->GetComponent<ItemManager>();
    }
    // The view name is set before Display is called, and the frame that follows lets the
    // components settle before anything is measured.
    void Show(const std::string& view) {
        move->wallNo = view;
        move->Display();
        w.Frames(1);
    }
    Rect At(const std::string& name) { return ShownRect(*w.world, name); }
    ShippedWorld w;
    MoveManager* move = nullptr;
    ItemManager* items = nullptr;
};

TEST_F(FrameLayout, TheCurrentViewFillsTheViewWindowAndNoOtherShows) {
    for (const char* view : {"MAE", "DANRO", "UE", "PHOTO", "HANDLEPASS"}) {
        Show(view);
        ExpectRect(At(std::string("View_") + view), kViewWindow, view);
        // MAE is itself one of the views shown, so for that step USIRO serves as the view that
        // must be absent.
        EXPECT_TRUE(At(view == std::string("MAE") ? "View_USIRO" : "View_MAE").Empty()) << view;
    }
}

TEST_F(FrameLayout, OverlaysLieOverTheViewOrParkedOutOfSight) {
    Show("DANRO");
    ExpectRect(At("HearthGlowDanro"), kViewWindow, "hearth glow on DANRO");
    EXPECT_TRUE(At("HearthGlowMae").Empty());
    EXPECT_TRUE(At("SnowFall").Empty());
    EXPECT_TRUE(At("PMove").Empty());
    Show("BENTI");
    ExpectRect(At("SnowFall"), kViewWindow, "snow on BENTI");
    EXPECT_TRUE(At("HearthGlowDanro").Empty());
    ExpectRect(At("FadeStrip"), kViewWindow, "the strip holder covers the view");
}

TEST_F(FrameLayout, TheBackControlSitsInTheStripAndItsCoverExactlyOverIt) {
    Rect back = At("BackButton");
    EXPECT_NEAR(back.cx, -295, 1);
    EXPECT_NEAR(back.cy, -130, 1);
    // The window ends at y -70 and the control is centred at -130, so it stays clear while it is
    // less than 120 high.
    EXPECT_TRUE(back.Intersect(kViewWindow).Empty());
    move->NoBack2_In = 1;
    w.Frames(1);
    ExpectRect(At("No_Back"), back, "the cover over back");
    // Matching rectangles do not show which object gets the tap, so the hit test at the centre
    // must return the cover.
    EXPECT_EQ(w.world->HitTest({back.cx, back.cy}).object, w.world->Find("No_Back"));
}

TEST_F(FrameLayout, TheSelectionFrameFollowsTheSelectedSlot) {
    EXPECT_TRUE(OffScreen(At("Item_Flame"))) << "with nothing selected the frame waits beside the rows";
    // Slots are numbered from 1, in the field as in the object names.
    for (int slot = 1; slot <= 10; ++slot) {
        items->item_Flame_Set = slot;
        w.Frames(1);
        std::string name = "Slot" + std::to_string(slot);
        ExpectRect(At("Item_Flame"), At(name), name);
        Rect r = At(name);
        EXPECT_GE(r.Left(), -360);
        EXPECT_LE(r.Right(), 360);
        EXPECT_LE(r.Top(), -190) << "slots lie under the navigation strip";
    }
}

TEST_F(FrameLayout, TheCloseUpRestsOffScreenAndOpensOverTheView) {
    EXPECT_TRUE(OffScreen(At("Item_Panel")));
    items->Call("Push_About_Item");
    w.Frames(1);
    ExpectRect(At("Item_Panel"), kViewWindow, "the open close-up");
    // Closing must bring the panel back to its resting place, so the same check is made before
    // opening and after closing.
    items->Call("Push_About_Item_End");
    w.Frames(1);
    EXPECT_TRUE(OffScreen(At("Item_Panel")));
}

TEST_F(FrameLayout, TheClearScreenRestsOffScreenAndTheEndingBringsItOverEverything) {
    EXPECT_TRUE(OffScreen(At("ClearScreen")));
    move->Call("CLEAR_Display");
    w.Frames(1);
    ExpectRect(At("ClearScreen"), kCanvas, "the clear screen");
}

}  // namespace
}  // namespace hl::test
