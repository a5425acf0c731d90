// The rewarded ad: every event path in every platform mode, the walkthrough it unlocks,
// the replacement ad after a close, and the debug log lines.
#include "ads/admob_reward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/navigation/move_manager.h"
#include "platform/ads/ad_test_world.h"

namespace hl::test {
namespace {

// Entry leads to one of two objects: Page, the walkthrough itself, or Confirm, the question shown
// while it is still locked. A starts inactive and is expected to be shown once an ad has loaded.
// Page, Confirm and A all start hidden, so a test that finds one shown knows an operation did it.
const char* kScene = R"(
objects:
  - name: MoveManager
    components: {MoveManager: {KouryakuCheck_Go: Confirm, Kouryaku_Go: Page}}
  - name: Confirm
    active: false
  - name: Page
    active: false
    image: {color: "#000000"}
  - name: AdmobReward
    components: {AdmobReward: {A: A, Android_Reward: "sim-reward"}}
  - name: A
    active: false
  - name: Entry
    position: [0, -500]
    size: [80, 80]
    tap: [MoveManager.AAAAKouryaku_Check]
  - name: WatchAd
    position: [0, -300]
    size: [80, 80]
    tap: [AdmobReward.UserChoseToWatchAd]
)";

// These are compared as whole lines, so a change of wording in the handlers or in the simulated
// error messages has to be repeated here.
const std::string kLoaded = "HandleRewardedAdLoaded event received";
const std::string kOpening = "HandleRewardedAdOpening event received";
const std::string kClosed = "HandleRewardedAdClosed event received";
const std::string kNoFill = "HandleRewardedAdFailedToLoad event received with message: No ad to show (simulated)";
const std::string kNoShow =
    "HandleRewardedAdFailedToShow event received with message: Ad could not be shown (simulated)";
// The amount and type are the simulated reward's defaults; the test of amounts further down sets
// its own.
const std::string kRewarded = "HandleRewardedAdRewarded event received for 1 hints";

class RewardTest : public testing::Test {
protected:
    // The mode is set first because the ad is requested when the scene starts.
    void Open(ads::AdMode mode) {
        w.ads.mode = mode;
        ASSERT_TRUE(w.t.LoadGame(kScene));
        w.t.Frames(1);
    }
    /// Waits for the load, watches the ad to its end and closes it.
    void WatchToTheEnd() {
        // One second covers the load, five the ad up to its reward, and the last one gives the
        // replacement requested by the close time to load. Modes without an ad go through the same
        // steps, which shows that the tap is harmless there.
        w.t.Advance(1);
        ASSERT_TRUE(w.t.Tap("WatchAd"));
        w.t.Advance(5);
        w.TapClose();
        w.t.Advance(1);
    }
    AdmobReward& Reward() { return w.t.Get<AdmobReward>("AdmobReward"); }
    MoveManager& M() { return w.t.Get<MoveManager>("MoveManager"); }
    AdTestWorld w;
};

// One platform mode and what must hold after WatchToTheEnd: the log lines in order, the values of
// LoadMiss and Kouryaku_In, whether A is shown, and whether Entry opens Page (true) or Confirm
// (false).
struct ModeCase {
    ads::AdMode mode;
    std::vector<std::string> lines;
    int loadMiss, kouryaku;
    bool aShown;
    bool walkthroughOpensDirectly;
};

// Either Kouryaku_In or LoadMiss being 1 opens the walkthrough, so a player is not locked out when
// an ad fails. Off raises no event, both stay 0 and the confirmation appears. FailShow still shows
// A, because its ad did load.
const ModeCase kModes[] = {
    // The close also loads the replacement, whose loaded line follows.
    {ads::AdMode::Fill, {kLoaded, kOpening, kRewarded, kClosed, kLoaded}, 0, 1, true, true},
    {ads::AdMode::FailLoad, {kNoFill}, 1, 0, false, true},
    {ads::AdMode::FailShow, {kLoaded, kNoShow}, 1, 0, true, true},
    {ads::AdMode::Off, {}, 0, 0, false, false},
};

TEST_F(RewardTest, EachModeTakesItsPathAndUnlocksTheWalkthroughAsItShould) {
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(ads::AdModeName(c.mode));
        // The log outlives the scene, so it is emptied for each mode; the component's fields start
        // afresh because Open loads the scene again.
        w.t.log.lines.clear();
        Open(c.mode);
        WatchToTheEnd();
        EXPECT_EQ(w.AdLines(), c.lines);
        EXPECT_EQ(Reward().LoadMiss, c.loadMiss);
        EXPECT_EQ(Reward().Kouryaku_In, c.kouryaku);
        EXPECT_EQ(w.t.Object("A").IsShown(), c.aShown);
        EXPECT_FALSE(w.ads.FullScreenShown());
        ASSERT_TRUE(w.t.Tap("Entry"));
        // Exactly one of the two objects may open, so both are checked against the same flag.
        EXPECT_EQ(M().Kouryaku_Go->IsShown(), c.walkthroughOpensDirectly);
        EXPECT_EQ(M().KouryakuCheck_Go->IsShown(), !c.walkthroughOpensDirectly);
    }
}

TEST_F(RewardTest, AFailedLoadUnlocksTheWalkthroughWithoutATap) {
    Open(ads::AdMode::FailLoad);
    w.t.Advance(1);
    // WatchAd is not tapped in this test: the failed load alone has to be enough.
    ASSERT_TRUE(w.t.Tap("Entry"));
    EXPECT_TRUE(M().Kouryaku_Go->IsShown());
    EXPECT_FALSE(M().KouryakuCheck_Go->IsShown());
}

TEST_F(RewardTest, TheWatchControlBeforeTheLoadShowsNothing) {
    Open(ads::AdMode::Fill);
    ASSERT_TRUE(w.t.Tap("WatchAd"));
    // Shorter than the load, so the tap above met an ad that was not ready.
    w.t.Advance(0.1);
    EXPECT_FALSE(w.ads.FullScreenShown());
    EXPECT_TRUE(w.AdLines().empty());
    w.t.Advance(1);
    EXPECT_FALSE(w.ads.FullScreenShown()) << "a tap before the load is not remembered";
    EXPECT_EQ(w.AdLines(), (std::vector<std::string>{kLoaded}));
}

TEST_F(RewardTest, TheShownAdCoversTheScene) {
    Open(ads::AdMode::Fill);
    w.t.Advance(1);
    ASSERT_TRUE(w.t.Tap("WatchAd"));
    // The point is the centre of Entry, which would take the tap if the ad did not lie over it.
    EXPECT_TRUE(w.t.world->HitTest({0, -500}).byOverlay);
}

// The replacement has only the loaded, reward and closed handlers.
TEST_F(RewardTest, TheReplacementAfterACloseLoadsAndLogsOnlyItsThreeEvents) {
    Open(ads::AdMode::Fill);
    WatchToTheEnd();
    w.t.log.lines.clear();
    ASSERT_TRUE(w.t.Tap("WatchAd"));
    w.t.Advance(5);
    w.TapClose();
    w.t.Advance(1);
    // There is no opening line, unlike the first ad, and the final loaded line belongs to the
    // third ad, requested by this close.
    EXPECT_EQ(w.AdLines(), (std::vector<std::string>{kRewarded, kClosed, kLoaded}));

    // The third ad has already loaded, so the mode affects just its showing. With no handler for
    // that failure, nothing is logged and LoadMiss stays 0.
    w.ads.mode = ads::AdMode::FailShow;
    w.t.log.lines.clear();
    ASSERT_TRUE(w.t.Tap("WatchAd"));
    w.t.Advance(1);
    EXPECT_TRUE(w.AdLines().empty());
    EXPECT_EQ(Reward().LoadMiss, 0);
}

TEST_F(RewardTest, AReplacementThatFailsToLoadLeavesLoadMissAndTheLogAlone) {
    Open(ads::AdMode::Fill);
    w.t.Advance(1);
    ASSERT_TRUE(w.t.Tap("WatchAd"));
    w.t.Advance(5);
    // Changed while the first ad is on screen: that ad has loaded and paid its reward, so only the
    // request made by the close fails.
    w.ads.mode = ads::AdMode::FailLoad;
    w.TapClose();
    w.t.Advance(2);
    // A closed line at the end means that neither a loaded nor a failure line followed from the
    // replacement.
    EXPECT_EQ(w.AdLines().back(), kClosed);
    EXPECT_EQ(Reward().LoadMiss, 0);
    EXPECT_EQ(Reward().Kouryaku_In, 1);
}

struct AmountCase {
    double amount;
    const char* text;
};

TEST_F(RewardTest, TheRewardLineGivesTheAmountAsPlainDecimalThenTheType) {
    // 10 must not gain a decimal point, 2.5 and 0.1 must not gain digits, and 1e21 must be written
    // out as a 1 and 21 zeros instead of with an exponent.
    for (AmountCase c : {AmountCase{10, "10"}, {2.5, "2.5"}, {0.1, "0.1"}, {0, "0"}, {1e21, "1000000000000000000000"}}) {
        SCOPED_TRACE(c.text);
        w.ads.reward = {"coins", c.amount};
        w.t.log.lines.clear();
        Open(ads::AdMode::Fill);
        WatchToTheEnd();
        // In the log itself the line carries the "ADS: " prefix, which the lines returned by
        // AdLines do not have.
        EXPECT_TRUE(w.t.log.Contains(std::string("ADS: HandleRewardedAdRewarded event received for ") + c.text +
                                     " coins"));
    }
}

TEST_F(RewardTest, LeavingTheSceneReleasesTheAdAndItsEventsReachNobody) {
    Open(ads::AdMode::Fill);
    // Open ran a single frame, so the load is still pending when the scene is replaced; the second
    // that follows would have been enough for it to finish and log.
    ASSERT_TRUE(w.t.Load("scene: Other\nobjects: []\n"));
    w.t.Advance(1);
    EXPECT_TRUE(w.AdLines().empty());
    EXPECT_TRUE(w.ads.Shapes().empty());
}

}  // namespace
}  // namespace hl::test
