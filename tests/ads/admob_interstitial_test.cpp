// The title scene's interstitial: scheduled by the taps that enter the game, shown half
// a second before the switch, and only when it has loaded.
#include "ads/admob_interstitial.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/ads/ad_test_world.h"

namespace hl::test {
namespace {

// The bindings of the shipped title: the interstitial sees Date2 before PushNewGame sets it.
const char* kTitleScene = R"(
scene: TitleScene
objects:
  - name: NewGame
    position: [0, -400]
    size: [200, 80]
    tap: [AdMobinterstitial.Push_Interstitial, TitleManager.PushNewGame]
  - name: Continue
    position: [0, -500]
    size: [200, 80]
    tap: [TitleManager.PushLoadGame, AdMobinterstitial.Push_Interstitial_2]
  - name: NewGameCheck
    active: false
    children:
      - name: Yes
        size: [100, 60]
        tap: [TitleManager.NewGameCheck_Yes, AdMobinterstitial.Push_Interstitial_2]
  - name: TitleManager
    components: {TitleManager: {NewGameCheck: NewGameCheck}}
  - name: AdMobinterstitial
    components: {AdMobinterstitial: {Android_Interstitial: "sim-interstitial"}}
)";

class InterstitialTest : public testing::Test {
protected:
    void Open(std::optional<int> date2, ads::AdMode mode = ads::AdMode::Fill) {
        w.ads.mode = mode;
        if (date2) w.t.store->SetInt("KEY_DATE2", *date2);
        w.t.MakeSceneFile("GameScene.yaml", "scene: GameScene\nobjects: []\n");
        ASSERT_TRUE(w.t.LoadGame(kTitleScene));
        w.t.Frames(1);
    }
    /// After a tap: nothing at 4.45 s, the ad at 4.55 s with the title still up, the
    /// game scene at 5.05 s.
    void ExpectAdHalfASecondBeforeTheSwitch() {
        w.t.Advance(4.45);
        EXPECT_FALSE(w.ads.FullScreenShown());
        w.t.Advance(0.1);
        EXPECT_TRUE(w.ads.FullScreenShown());
        EXPECT_EQ(w.t.world->SceneName(), "TitleScene");
        w.t.Advance(0.5);
        EXPECT_EQ(w.t.world->SceneName(), "GameScene");
    }
    AdMobinterstitial& Inter() { return w.t.Get<AdMobinterstitial>("AdMobinterstitial"); }
    AdTestWorld w;
};

TEST_F(InterstitialTest, NewGameOnFirstRunShowsTheAdAtFourAndAHalfSeconds) {
    Open(std::nullopt);
    ASSERT_TRUE(w.t.Tap("NewGame"));
    ExpectAdHalfASecondBeforeTheSwitch();
}

TEST_F(InterstitialTest, NewGameOverAStoredGameSchedulesOnlyWithYes) {
    Open(1);
    ASSERT_TRUE(w.t.Tap("NewGame"));
    w.t.Advance(6);
    EXPECT_FALSE(w.ads.FullScreenShown());
    EXPECT_EQ(w.t.world->SceneName(), "TitleScene");
    ASSERT_TRUE(w.t.Tap("Yes"));
    ExpectAdHalfASecondBeforeTheSwitch();
}

TEST_F(InterstitialTest, ContinueWithAStoredGameShowsTheAd) {
    Open(1);
    ASSERT_TRUE(w.t.Tap("Continue"));
    ExpectAdHalfASecondBeforeTheSwitch();
}

TEST_F(InterstitialTest, ContinueWithoutAStoredGameSchedulesNothing) {
    Open(std::nullopt);
    ASSERT_TRUE(w.t.Tap("Continue"));
    w.t.Advance(6);
    EXPECT_FALSE(w.ads.FullScreenShown());
    EXPECT_EQ(w.t.world->SceneName(), "TitleScene");
}

// The player is looking at it: the ad outlives the title scene until it is closed.
TEST_F(InterstitialTest, TheAdStaysOverTheGameSceneUntilClosed) {
    Open(std::nullopt);
    ASSERT_TRUE(w.t.Tap("NewGame"));
    w.t.Advance(6);
    EXPECT_EQ(w.t.world->SceneName(), "GameScene");
    EXPECT_TRUE(w.ads.FullScreenShown());
    w.TapClose();
    w.t.Advance(0.1);
    EXPECT_FALSE(w.ads.FullScreenShown());
}

TEST_F(InterstitialTest, ACloseRaisesTheFlagForTheNextRequest) {
    Open(std::nullopt);
    ASSERT_TRUE(w.t.Tap("NewGame"));
    w.t.Advance(4.6);
    EXPECT_EQ(Inter().is_close_interstitial, 0);
    w.TapClose();
    w.t.Advance(0.1);
    EXPECT_EQ(Inter().is_close_interstitial, 1);
    Inter().RequestInterstitial();
    EXPECT_EQ(Inter().is_close_interstitial, 0);
    ASSERT_TRUE(Inter()._interstitial);
    EXPECT_FALSE(Inter()._interstitial->IsLoaded()) << "a fresh ad, loading";
}

TEST_F(InterstitialTest, AnAdThatIsNotLoadedWhenDueIsNotShown) {
    for (ads::AdMode mode : {ads::AdMode::FailLoad, ads::AdMode::FailShow, ads::AdMode::Off}) {
        SCOPED_TRACE(ads::AdModeName(mode));
        Open(std::nullopt, mode);
        ASSERT_TRUE(w.t.Tap("NewGame"));
        w.t.Advance(4.6);
        EXPECT_FALSE(w.ads.FullScreenShown());
        EXPECT_TRUE(w.ads.Shapes().empty());
        w.t.store->DeleteAll();
    }
    w.ads.mode = ads::AdMode::Fill;
    w.ads.loadSeconds = 10;  // slower than the title's 4.5 s
    Open(std::nullopt);
    ASSERT_TRUE(w.t.Tap("NewGame"));
    w.t.Advance(12);
    EXPECT_FALSE(w.ads.FullScreenShown());
}

}  // namespace
}  // namespace hl::test
