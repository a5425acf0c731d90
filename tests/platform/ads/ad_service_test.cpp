// The ad platform as a world's service: each world's components make their ads through
// its own platform, and a world made without one never serves an ad.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ads/admob_banner.h"
#include "platform/ads/ad_test_world.h"

namespace hl::test {
namespace {

const char* kBannerScene = R"(
scene: GameScene
objects:
  - name: AdMobBanner
    components: {AdMobBanner: {Android_Banner: "sim-banner"}}
)";

TEST(AdService, TwoWorldsWithTheirOwnPlatformsSeeOnlyTheirOwnAds) {
    AdTestWorld a, b;
    ASSERT_TRUE(a.t.LoadGame(kBannerScene));
    EXPECT_EQ(&a.t.world->Ads(), &a.ads);
    const size_t made = a.ads.State().ads.size();  // the banner, and the managers' rewarded ad
    ASSERT_GE(made, 1u);
    EXPECT_TRUE(b.ads.State().ads.empty());
    ASSERT_TRUE(b.t.LoadGame(kBannerScene));
    EXPECT_EQ(a.ads.State().ads.size(), made);
    EXPECT_EQ(b.ads.State().ads.size(), made);
    // Each platform keeps its own world's time: only a's banner has loaded.
    a.t.Advance(1);
    EXPECT_EQ(a.ads.BannersShown(), 1);
    EXPECT_EQ(b.ads.BannersShown(), 0);
    EXPECT_TRUE(a.t.world->HitTest({0, 600}).byOverlay);
    EXPECT_FALSE(b.t.world->HitTest({0, 600}).byOverlay);
    b.t.Advance(1);
    EXPECT_EQ(b.ads.BannersShown(), 1);
    EXPECT_EQ(a.ads.BannersShown(), 1);
}

TEST(AdService, AWorldMadeWithoutOneHasItsOwnThatNeverServes) {
    TestWorld a, b;
    EXPECT_NE(&a.world->Ads(), &b.world->Ads());
    ASSERT_TRUE(a.LoadGame(kBannerScene));
    a.Advance(2);
    EXPECT_FALSE(a.Get<AdMobBanner>("AdMobBanner").bannerView->IsLoaded());
    EXPECT_TRUE(a.world->Overlays().empty());
}

TEST(AdService, AWorldBuiltWithoutAnyRefusesToHandOneOut) {
    World world(Services{}, "/nonexistent");
    EXPECT_THROW(world.Ads(), std::logic_error);
}

}  // namespace
}  // namespace hl::test
