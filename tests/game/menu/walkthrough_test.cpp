// The walkthrough: its unlock through AdmobReward, its pages and their controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/admob_reward.h"
#include "game/navigation/move_manager.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Taps a small scene and checks how Kouryaku_In and LoadMiss on AdmobReward decide whether the
// entry opens the page or asks first. Each tap goes by object name to the handler that the scene
// text binds to it, and the tests then read visibility, the page picture and the managers' fields.
// The page number and the shown picture have to move together, so the paging tests look at both.
// Start gives a fresh scene and an empty sound list, which the sound counts rely on.
const char* kScene = R"(
objects:
  - name: MoveManager
    components:
      MoveManager:
        KouryakuCheck_Go: Confirm
        Kouryaku_Go: Page
        Kouryaku_Sp: "page/{00..25}.svg"
        KouryakuPageButton1_Go: Previous
        KouryakuPageButton2_Go: Next
  - name: Entry
    position: [0, -500]
    size: [80, 80]
    tap: [MoveManager.AAAAKouryaku_Check]
  - name: Confirm
    active: false
    children:
      - name: Watch
        position: [-150, 0]
        size: [80, 80]
        tap: [MoveManager.AAAAKouryaku_Miru]
      - name: Decline
        position: [150, 0]
        size: [80, 80]
        tap: [MoveManager.AAAAKouryaku_Minai]
  - name: Page
    active: false
    position: [0, 250]
    image: page/00.svg
  - name: Previous
    position: [-250, 250]
    size: [80, 80]
    tap: [MoveManager.AAAAKouryakuPage1]
  - name: Next
    position: [250, 250]
    size: [80, 80]
    tap: [MoveManager.AAAAKouryakuPage2]
  - name: Close
    position: [0, 450]
    size: [80, 80]
    tap: [MoveManager.AAAAKouryaku_Close]
)";

class Walkthrough : public ::testing::Test {
protected:
    // The 26 pictures are made before the load because Kouryaku_Sp in the scene names them by the
    // same pattern.
    void SetUp() override {
        t.MakePictures("page/{00..25}.svg");
        Start();
    }
    // Can be called again within a test to get a new scene. A failed load returns from this helper
    // only, not from the test that called it.
    void Start() {
        ASSERT_TRUE(t.LoadGame(kScene));
        t.Frames(1);
        t.sound.played.clear();
    }
    MoveManager& M() { return t.Get<MoveManager>("MoveManager"); }
    AdmobReward& Reward() { return t.Get<AdmobReward>("AdmobReward"); }
    bool Shown(const std::string& name) { return t.Object(name).IsShown(); }
    // Compares picture references, so k must be an index into Kouryaku_Sp, 0 to 25.
    bool OnPage(int k) { return t.Object("Page").image->picture == M().Kouryaku_Sp[static_cast<size_t>(k)]; }
    TestWorld t;
};

TEST_F(Walkthrough, EntryOpensDirectlyOnlyWhenUnlockedOrTheAdFailed) {
    struct Case {
        int32_t unlocked, loadMiss;
        bool opens;
    };
    // Only the row with both flags at 0 asks first. The row {0, 1} opens although nothing was
    // unlocked, because a failed ad load is enough.
    const Case cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Kouryaku_In " + std::to_string(c.unlocked) + ", LoadMiss " + std::to_string(c.loadMiss));
        // Without a new scene for each row, a page opened by {1, 0} would still be showing when
        // {0, 1} is checked.
        Start();
        Reward().Kouryaku_In = c.unlocked;
        Reward().LoadMiss = c.loadMiss;
        ASSERT_TRUE(t.Tap("Entry"));
        EXPECT_EQ(Shown("Page"), c.opens);
        EXPECT_EQ(Shown("Confirm"), !c.opens);
        EXPECT_EQ(t.sound.Count("Kami_Oto"), c.opens ? 2u : 1u);  // opening sounds twice
    }
}

TEST_F(Walkthrough, DeclineKeepsItLockedAndWatchUnlocksWithoutOpening) {
    ASSERT_TRUE(t.Tap("Entry"));
    ASSERT_TRUE(t.Tap("Decline"));
    EXPECT_FALSE(Shown("Confirm"));
    EXPECT_EQ(Reward().Kouryaku_In, 0);
    // One sound comes from the entry asking and one from declining.
    EXPECT_EQ(t.sound.Count("Kami_Oto"), 2u);

    ASSERT_TRUE(t.Tap("Entry"));  // asks again
    EXPECT_TRUE(Shown("Confirm"));
    // Set to 1 beforehand so that the 0 read after the tap proves that watching clears it.
    M().NoBack_In = 1;
    // Drops the sounds of the earlier taps, so the empty list below speaks for the Watch tap
    // alone.
    t.sound.played.clear();
    ASSERT_TRUE(t.Tap("Watch"));
    EXPECT_FALSE(Shown("Confirm"));
    EXPECT_FALSE(Shown("Page"));
    EXPECT_EQ(Reward().Kouryaku_In, 1);
    EXPECT_EQ(M().NoBack_In, 0);
    EXPECT_TRUE(t.sound.played.empty());

    // Watching only sets the unlock, so it takes another tap on the entry to bring up the page.
    ASSERT_TRUE(t.Tap("Entry"));
    EXPECT_TRUE(Shown("Page"));
    EXPECT_TRUE(OnPage(0));
}

TEST_F(Walkthrough, PageControlsShowAsThePageAllowsAndClosingKeepsThePage) {
    Reward().Kouryaku_In = 1;
    ASSERT_TRUE(t.Tap("Entry"));
    EXPECT_FALSE(Shown("Previous"));
    EXPECT_TRUE(Shown("Next"));
    // Page 0 plus 25 turns is page 25, the last one. A Next control hidden too early would make
    // one of these taps fail.
    for (int k = 1; k <= 25; ++k) ASSERT_TRUE(t.Tap("Next"));
    EXPECT_TRUE(OnPage(25));
    EXPECT_TRUE(Shown("Previous"));
    EXPECT_FALSE(Shown("Next"));
    ASSERT_TRUE(t.Tap("Previous"));
    EXPECT_TRUE(OnPage(24));
    EXPECT_EQ(M().KouryakuPage_In, 24);
    EXPECT_TRUE(Shown("Previous"));
    EXPECT_TRUE(Shown("Next"));

    while (M().KouryakuPage_In > 7) ASSERT_TRUE(t.Tap("Previous"));
    // Page 7 is neither end, so finding it again after reopening cannot be mistaken for a reset to
    // page 0.
    ASSERT_TRUE(t.Tap("Close"));
    EXPECT_FALSE(Shown("Page"));
    ASSERT_TRUE(t.Tap("Entry"));
    EXPECT_TRUE(OnPage(7));
}

TEST_F(Walkthrough, PageTurnsBeforeTheTickHidesAControlStayWithinThePages) {
    struct Case {
        int from;
        const char* op;
        int turns;
        int to;
    };
    // In the first row, the first of three turns goes from 1 to 0 and the other two must stay at
    // 0. The third row does the same at the top, from 24 to 25.
    const Case cases[] = {
        {1, "MoveManager.AAAAKouryakuPage1", 3, 0},
        {0, "MoveManager.AAAAKouryakuPage1", 1, 0},
        {24, "MoveManager.AAAAKouryakuPage2", 3, 25},
        {25, "MoveManager.AAAAKouryakuPage2", 1, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " from " + std::to_string(c.from));
        // Number and picture are set together, since this jump bypasses the handlers that normally
        // change both.
        M().KouryakuPage_In = c.from;
        t.Object("Page").image->picture = M().Kouryaku_Sp[static_cast<size_t>(c.from)];
        // Calling the handler directly skips the control's visibility, so the limit has to hold in
        // the handler itself.
        for (int i = 0; i < c.turns; ++i) t.Call(c.op);  // all within one frame
        EXPECT_EQ(M().KouryakuPage_In, c.to);
        EXPECT_TRUE(OnPage(c.to));
        t.Frames(1);
    }
}

TEST_F(Walkthrough, ANewGameSceneIsLockedAgainOnPageZero) {
    ASSERT_TRUE(t.Tap("Entry"));
    ASSERT_TRUE(t.Tap("Watch"));
    ASSERT_TRUE(t.Tap("Entry"));
    ASSERT_TRUE(t.Tap("Next"));
    // The unlock and the page have both been changed by now, so the zeros below can only come from
    // the new scene.
    Start();
    EXPECT_EQ(Reward().Kouryaku_In, 0);
    EXPECT_EQ(M().KouryakuPage_In, 0);
    ASSERT_TRUE(t.Tap("Entry"));
    EXPECT_TRUE(Shown("Confirm"));
}

}  // namespace
}  // namespace hl::test
