// The banner: up from the game scene's load, kept across scene switches, never doubled,
// removed once the last door is open.
#include "ads/admob_banner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/navigation/move_manager.h"
#include "platform/ads/ad_test_world.h"

namespace hl::test {
namespace {

// The banner's controls are its object's children, so they survive with it.
const char* kGameScene = R"(
scene: GameScene
objects:
  - name: AdMobBanner
    components: {AdMobBanner: {Android_Banner: "sim-banner"}}
    children:
      - name: RemoveBanner
        position: [0, -400]
        size: [80, 80]
        tap: AdMobBanner.PushdestroyButton
      - name: ShowBanner
        position: [0, -300]
        size: [80, 80]
        tap: AdMobBanner.PushStartButton
)";

// Holds no banner of its own, so one seen after loading it must have survived from the game scene.
const char* kTitleScene = "scene: TitleScene\nobjects: []\n";

class BannerTest : public testing::Test {
protected:
    // The ASSERT ends this helper and not the calling test, which goes on after recording the
    // failure.
    void Load(const char* scene) {
        ASSERT_TRUE(w.t.LoadGame(scene));
        w.t.Frames(1);
    }
    // Counts by name among the root objects, where the surviving banner and one created by a
    // reloaded scene would both appear.
    long BannerObjects() const {
        const auto& roots = w.t.world->Roots();
        return std::count_if(roots.begin(), roots.end(), [](const auto& r) { return r->Name() == "AdMobBanner"; });
    }
    AdMobBanner& Banner() { return w.t.Get<AdMobBanner>("AdMobBanner"); }
    AdTestWorld w;
};

TEST_F(BannerTest, TheBannerLoadsWithTheSceneAndStaysAcrossSwitchesWithoutDoubling) {
    Load(kGameScene);
    // One frame after the load the ad is still on its way; a second is enough for it to arrive.
    EXPECT_EQ(w.ads.BannersShown(), 0);
    w.t.Advance(1);
    EXPECT_EQ(w.ads.BannersShown(), 1);
    EXPECT_TRUE(w.ads.Covers({0, 600}));

    Load(kTitleScene);
    w.t.Advance(1);
    EXPECT_EQ(w.ads.BannersShown(), 1);
    // Each load of the game scene describes another AdMobBanner object, so a duplicate could
    // appear on every visit. Two visits also catch one that builds up later.
    for (int visit = 0; visit < 2; ++visit) {
        Load(kGameScene);
        w.t.Advance(1);
        EXPECT_EQ(w.ads.BannersShown(), 1);
        EXPECT_EQ(BannerObjects(), 1);
    }
}

TEST_F(BannerTest, TheBannerGoesOnlyOnceTheDoorIsOpen) {
    Load(kGameScene);
    w.t.Advance(1);
    ASSERT_TRUE(w.t.Tap("RemoveBanner"));
    // The door is still closed here, so the first tap must leave the banner up.
    EXPECT_EQ(w.ads.BannersShown(), 1);
    w.t.Get<MoveManager>("MoveManager").door = 1;
    ASSERT_TRUE(w.t.Tap("RemoveBanner"));
    EXPECT_EQ(w.ads.BannersShown(), 0);
    // Removal drops the view itself and does not merely hide it, so the ShowBanner tap below has
    // nothing to bring back.
    EXPECT_FALSE(Banner().bannerView);
    ASSERT_TRUE(w.t.Tap("ShowBanner"));
    w.t.Advance(1);
    EXPECT_EQ(w.ads.BannersShown(), 0) << "nothing makes a new banner";
    EXPECT_TRUE(w.ads.Shapes().empty());
}

// The MoveManager link dies with the game scene; the banner's controls outlive it.
TEST_F(BannerTest, AfterLeavingTheGameSceneTheDeadLinkRemovesNothing) {
    Load(kGameScene);
    // The door is opened before leaving, so the lost link is the one thing that can keep the
    // banner up when RemoveBanner is tapped.
    w.t.Get<MoveManager>("MoveManager").door = 1;
    w.t.Advance(1);
    Load(kTitleScene);
    EXPECT_FALSE(Banner().conect);
    ASSERT_TRUE(w.t.Tap("RemoveBanner"));
    EXPECT_EQ(w.ads.BannersShown(), 1);
}

TEST_F(BannerTest, TheBannerIsRequestedFullWidthAtTheTopWithOneEmptyTestDevice) {
    Load(kGameScene);
    EXPECT_EQ(Banner().request.testDevices, (std::vector<std::string>{""}));
    w.t.Advance(1);
    auto shapes = w.ads.Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    // The top edge is at 640 with y pointing up, so the point {0, 600} probed by the other tests
    // lies 40 units inside the banner.
    EXPECT_FLOAT_EQ(shapes[0].rect.Top(), 640);
    EXPECT_FLOAT_EQ(shapes[0].rect.w, 720);
}

TEST_F(BannerTest, ABannerThatFailsToLoadLeavesNothingOnScreen) {
    // Set before the scene loads, because the banner asks for its ad as the scene comes up.
    w.ads.mode = ads::AdMode::FailLoad;
    Load(kGameScene);
    w.t.Advance(1);
    EXPECT_EQ(w.ads.BannersShown(), 0);
    EXPECT_FALSE(w.ads.Covers({0, 600}));
    // Showing after a failed load must not produce a banner either.
    ASSERT_TRUE(w.t.Tap("ShowBanner"));
    EXPECT_EQ(w.ads.BannersShown(), 0);
}

// Scene start runs once for the surviving banner, so a second visit must find the new
// MoveManager itself.
TEST_F(BannerTest, OnALaterVisitTheOpenDoorStillRemovesTheBanner) {
    Load(kGameScene);
    w.t.Advance(1);
    Load(kTitleScene);
    Load(kGameScene);
    // This is the second visit's MoveManager. The door of the first visit was left closed, so the
    // removal below proves that the banner reads the new one.
    w.t.Get<MoveManager>("MoveManager").door = 1;
    ASSERT_TRUE(w.t.Tap("RemoveBanner"));
    EXPECT_EQ(w.ads.BannersShown(), 0);
    EXPECT_FALSE(Banner().bannerView);
}

}  // namespace
}  // namespace hl::test
