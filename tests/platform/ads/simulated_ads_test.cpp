// The simulated ad platform: every mode's path, timing, the overlay, and released ads.
#include "platform/ads/simulated_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace hl::ads {
namespace {

constexpr double kFrame = 1.0 / 60;

// Runs whole frames, with the half added so that rounding errors cannot lose one: 0.7 seconds
// gives 42 frames, and kFrame gives exactly one.
void Play(SimulatedAds& ads, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) ads.Advance(kFrame);
}

// Taps where the close control would be, whether or not it is shown. The closed event is only
// queued by this, so callers play one more frame before they look for it.
void TapClose(SimulatedAds& ads) {
    Rect r = SimulatedAds::CloseRect();
    ads.Tap({r.cx, r.cy});
}

/// Records every event an ad raises, in order.
struct Recorder {
    // The handlers keep a pointer to this recorder, so it must stay where it is and outlive the
    // ad, or at least the ad's last event. The tests declare it before the ad for that reason.
    void Attach(Ad& ad) {
        ad.events.loaded = [this] { events.push_back("loaded"); };
        ad.events.failedToLoad = [this](const std::string& m) { events.push_back("failedToLoad: " + m); };
        ad.events.opening = [this] { events.push_back("opening"); };
        ad.events.failedToShow = [this](const std::string& m) { events.push_back("failedToShow: " + m); };
        ad.events.earnedReward = [this](const Reward& r) {
            events.push_back("reward: " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
        };
        ad.events.closed = [this] { events.push_back("closed"); };
    }
    std::vector<std::string> events;
};

TEST(AdMode, NamesRoundTripAndOthersAreRefused) {
    for (AdMode m : {AdMode::Fill, AdMode::FailLoad, AdMode::FailShow, AdMode::Off})
        EXPECT_EQ(ParseAdMode(AdModeName(m)), m) << AdModeName(m);
    EXPECT_EQ(ParseAdMode("fail-load"), AdMode::FailLoad);
    // Names are matched exactly: case, a trailing space and the missing hyphen in "failload" each
    // make the name unknown.
    for (const char* bad : {"", "Fill", "fill ", "failload", "none"}) EXPECT_FALSE(ParseAdMode(bad)) << bad;
}

enum class Kind { Interstitial, Rewarded };

struct PathCase {
    Kind kind;
    AdMode mode;
    std::vector<std::string> events;
};

class FullScreenPath : public testing::TestWithParam<PathCase> {};

// Load, show, wait out any countdown, close: each mode leads its own way.
TEST_P(FullScreenPath, LoadShowAndCloseFollowTheMode) {
    // The same steps run for all modes. One second is longer than the load delay and five are
    // longer than the countdown; the last frame delivers the closed event. Where no ad came up,
    // Show and the tap must add no event, so the recorded list has to match in full.
    const PathCase& c = GetParam();
    SimulatedAds ads(c.mode);
    Recorder rec;
    std::unique_ptr<Ad> ad;
    if (c.kind == Kind::Rewarded)
        ad = ads.CreateRewarded("unit");
    else
        ad = ads.CreateInterstitial("unit");
    rec.Attach(*ad);
    ad->LoadAd(AdRequestBuilder().Build());
    Play(ads, 1);
    ad->Show();
    Play(ads, 5);
    TapClose(ads);
    Play(ads, kFrame);
    EXPECT_EQ(rec.events, c.events);
    EXPECT_FALSE(ads.FullScreenShown());
}

const std::string kNoFill = "failedToLoad: No ad to show (simulated)";
const std::string kNoShow = "failedToShow: Ad could not be shown (simulated)";

// Off raises nothing at all, not even a failure, so a caller that waits for an answer gets none.
// With FailLoad the later Show is silent too. Only the rewarded ad has a reward between opening
// and closed.
INSTANTIATE_TEST_SUITE_P(
    SimulatedAds, FullScreenPath,
    testing::Values(PathCase{Kind::Rewarded, AdMode::Fill, {"loaded", "opening", "reward: 1 hints", "closed"}},
                    PathCase{Kind::Rewarded, AdMode::FailLoad, {kNoFill}},
                    PathCase{Kind::Rewarded, AdMode::FailShow, {"loaded", kNoShow}},
                    PathCase{Kind::Rewarded, AdMode::Off, {}},
                    PathCase{Kind::Interstitial, AdMode::Fill, {"loaded", "opening", "closed"}},
                    PathCase{Kind::Interstitial, AdMode::FailLoad, {kNoFill}},
                    PathCase{Kind::Interstitial, AdMode::FailShow, {"loaded", kNoShow}},
                    PathCase{Kind::Interstitial, AdMode::Off, {}}));

TEST(SimulatedAds, AnAdLoadsAfterTheDelayAndEventsWaitForTheFrameStart) {
    SimulatedAds ads;
    Recorder rec;
    auto ad = ads.CreateInterstitial("unit");
    rec.Attach(*ad);
    ad->LoadAd(AdRequestBuilder().AddTestDevice("").Build());
    EXPECT_TRUE(ads.IsAnimating());
    // The load ends between 42 and 48 frames: at 0.7 seconds the ad is still loading, and the
    // further 0.1 finishes it.
    Play(ads, 0.7);
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(rec.events.empty());
    Play(ads, 0.1);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded"}));

    // Show changes the state at once: the ad covers the screen and is used up before its owner
    // hears of it. Only the event waits for the next Advance.
    ad->Show();
    EXPECT_EQ(rec.events.size(), 1u) << "opening is raised at the next frame start, not inside Show";
    EXPECT_TRUE(ads.FullScreenShown());
    EXPECT_FALSE(ad->IsLoaded()) << "a shown ad is used up";
    ads.Advance(kFrame);
    EXPECT_EQ(rec.events.back(), "opening");
    EXPECT_FALSE(ads.IsAnimating()) << "an interstitial waiting for its close changes nothing by itself";
}

// Show is tried before LoadAd and again while the ad loads. Neither call is remembered, so the ad
// does not come up by itself when the load ends.
TEST(SimulatedAds, AShowBeforeTheLoadEndsIsIgnored) {
    SimulatedAds ads;
    Recorder rec;
    auto ad = ads.CreateRewarded("unit");
    rec.Attach(*ad);
    ad->Show();
    ad->LoadAd({});
    ad->Show();
    Play(ads, 1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded"}));
    EXPECT_FALSE(ads.FullScreenShown());
}

TEST(SimulatedAds, ARewardedAdCountsDownGrantsItsRewardAndOnlyThenCanBeClosed) {
    SimulatedAds ads;
    // The reward belongs to the platform, not to the ad; amount and type reach the handler as set
    // here.
    ads.reward = {"coins", 10};
    Recorder rec;
    auto ad = ads.CreateRewarded("unit");
    rec.Attach(*ad);
    ad->LoadAd({});
    Play(ads, 1);
    ad->Show();
    // The countdown is followed by the sum of the times played since Show: at 2 seconds the tap is
    // ignored, at 3 the ad is still up without a reward, and by 4.1 the reward has been granted.
    Play(ads, 2);
    // The middle and a point near a corner are both covered, so taps anywhere belong to the ad and
    // not to the scene.
    EXPECT_TRUE(ads.Covers({0, 0}));
    EXPECT_TRUE(ads.Covers({-350, -630}));
    TapClose(ads);
    Play(ads, 1);
    EXPECT_TRUE(ads.FullScreenShown()) << "no close control during the countdown";
    EXPECT_EQ(rec.events.back(), "opening");
    Play(ads, 1.1);
    EXPECT_EQ(rec.events.back(), "reward: 10 coins");
    ads.Tap({0, 0});
    Play(ads, kFrame);
    EXPECT_TRUE(ads.FullScreenShown()) << "a tap beside the close control does nothing";
    TapClose(ads);
    Play(ads, kFrame);
    EXPECT_EQ(rec.events.back(), "closed");
    EXPECT_FALSE(ads.FullScreenShown());
    EXPECT_FALSE(ads.Covers({0, 0}));
}

// The back key is the ad's while it is up, and closes it only once a finger could.
TEST(SimulatedAds, TheBackKeyClosesAnAdOnlyWhenItsCloseControlIsShown) {
    // The result of TakeBackKey says who owns the key press, not whether the ad closed. One second
    // into the countdown it returns true and the ad stays up; after four more it returns true and
    // the ad closes.
    SimulatedAds ads;
    Recorder rec;
    auto ad = ads.CreateRewarded("unit");
    rec.Attach(*ad);
    EXPECT_FALSE(ads.TakeBackKey()) << "nothing up: the scene's";
    ad->LoadAd({});
    Play(ads, 1);
    ad->Show();
    Play(ads, 1);
    EXPECT_TRUE(ads.TakeBackKey());
    Play(ads, kFrame);
    EXPECT_TRUE(ads.FullScreenShown()) << "the countdown runs on";
    Play(ads, 4);
    EXPECT_TRUE(ads.TakeBackKey());
    Play(ads, kFrame);
    EXPECT_EQ(rec.events.back(), "closed");
    EXPECT_FALSE(ads.TakeBackKey());
}

TEST(SimulatedAds, AReleasedAdsPendingEventsAreDropped) {
    SimulatedAds ads;
    Recorder rec;
    auto loading = ads.CreateRewarded("a");
    rec.Attach(*loading);
    loading->LoadAd({});
    // Half a second is shorter than the load delay, so the ad is released while still loading. The
    // second that follows would have finished the load.
    Play(ads, 0.5);
    loading.reset();
    Play(ads, 1);
    EXPECT_TRUE(rec.events.empty());

    auto shown = ads.CreateRewarded("b");
    rec.Attach(*shown);
    shown->LoadAd({});
    Play(ads, 1);
    shown->Show();
    shown.reset();  // its opening event is still queued
    // Long enough for the opening, the countdown and the reward, none of which may reach the
    // handlers of the released ad. The one "loaded" was recorded before the release.
    Play(ads, 6);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded"}));
}

// Releasing the object does not take a full-screen ad off the screen: the platform keeps showing
// and drawing it until it is closed. Only the events are lost, so no opening or closed follows the
// "loaded".
TEST(SimulatedAds, AReleasedFullScreenAdStaysUpUntilClosedAndTellsNobody) {
    SimulatedAds ads;
    Recorder rec;
    auto ad = ads.CreateInterstitial("unit");
    rec.Attach(*ad);
    ad->LoadAd({});
    Play(ads, 1);
    ad->Show();
    ad.reset();
    Play(ads, 1);
    EXPECT_TRUE(ads.FullScreenShown());
    EXPECT_FALSE(ads.Shapes().empty());
    TapClose(ads);
    Play(ads, kFrame);
    EXPECT_FALSE(ads.FullScreenShown());
    EXPECT_TRUE(ads.Shapes().empty());
    EXPECT_EQ(rec.events, (std::vector<std::string>{"loaded"}));
}

// The owner of a closed ad replaces it from inside the closed handler.
TEST(SimulatedAds, AHandlerMayReplaceTheAdThatRaisedItsEvent) {
    SimulatedAds ads;
    std::unique_ptr<RewardedAd> ad = ads.CreateRewarded("unit");
    int closes = 0;
    // The assignment destroys the ad whose event is being raised, together with the handler stored
    // in it. The platform must therefore keep the running handler alive and leave the old ad alone
    // after the call.
    ad->events.closed = [&] {
        ++closes;
        ad = ads.CreateRewarded("unit");
        ad->LoadAd({});
    };
    ad->LoadAd({});
    Play(ads, 1);
    ad->Show();
    Play(ads, 5);
    TapClose(ads);
    Play(ads, kFrame);
    // The new ad has no handlers, and the old one must not raise closed twice, so the count stays
    // at 1.
    EXPECT_EQ(closes, 1);
    Play(ads, 1);
    EXPECT_TRUE(ad->IsLoaded());
}

// FailShow still expects a banner: a banner comes up by loading and has no Show that could fail.
// FailLoad and Off leave it without an ad.
struct BannerCase {
    AdMode mode;
    bool shown;
};

class BannerByMode : public testing::TestWithParam<BannerCase> {};

TEST_P(BannerByMode, ABannerIsAStripAtTheTopOnceLoaded) {
    SimulatedAds ads(GetParam().mode);
    auto banner = ads.CreateBanner("unit", AdSize::FullWidth, AdPosition::Top);
    banner->LoadAd({});
    // LoadAd alone puts nothing up; the banner appears once the load delay has passed.
    EXPECT_EQ(ads.BannersShown(), 0);
    Play(ads, 1);
    EXPECT_EQ(ads.BannersShown(), GetParam().shown ? 1 : 0);
    // The strip runs from 540 to 640, so a tap at 600 is the banner's while 530, just below it,
    // still goes to the scene.
    EXPECT_EQ(ads.Covers({0, 600}), GetParam().shown);
    EXPECT_FALSE(ads.Covers({0, 0}));
    EXPECT_FALSE(ads.Covers({0, 530}));
    if (!GetParam().shown) return;
    auto shapes = ads.Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_FLOAT_EQ(shapes[0].rect.Bottom(), 540);
    EXPECT_FLOAT_EQ(shapes[0].rect.Top(), 640);
    EXPECT_FLOAT_EQ(shapes[0].rect.w, 720);
    // Unlike a full-screen ad, a banner goes at once with its object.
    banner.reset();
    EXPECT_EQ(ads.BannersShown(), 0);
    EXPECT_TRUE(ads.Shapes().empty());
}

INSTANTIATE_TEST_SUITE_P(SimulatedAds, BannerByMode,
                         testing::Values(BannerCase{AdMode::Fill, true}, BannerCase{AdMode::FailLoad, false},
                                         BannerCase{AdMode::FailShow, true}, BannerCase{AdMode::Off, false}));

// State and Restore: what a snapshot of the game keeps of the ads.

// A banner up, an interstitial opening with its event still queued, a rewarded ad loading.
struct Busy {
    // The platform and the recorder are declared before the ads, so they are destroyed after them,
    // and the handlers' pointer to rec stays good. The ads are created in the order b, i, r, which
    // is their order in the state.
    SimulatedAds ads;
    Recorder rec;
    std::unique_ptr<BannerView> banner = ads.CreateBanner("b", AdSize::FullWidth, AdPosition::Top);
    std::unique_ptr<InterstitialAd> inter = ads.CreateInterstitial("i");
    std::unique_ptr<RewardedAd> reward = ads.CreateRewarded("r");
    // After the first second the banner and the interstitial are loaded. The rewarded ad has then
    // had 0.25 seconds of its load, and Show leaves the opening event queued because no frame
    // follows. The clear drops the interstitial's "loaded".
    Busy() {
        rec.Attach(*inter);
        rec.Attach(*reward);
        banner->LoadAd({});
        inter->LoadAd({});
        Play(ads, 1);
        reward->LoadAd({});
        Play(ads, 0.25);
        inter->Show();
        rec.events.clear();
    }
    /// Closes the interstitial, watches the rewarded ad and closes it.
    std::vector<std::string> PlayOn() {
        rec.events.clear();
        // This second delivers the interstitial's opening and also finishes the rewarded ad's load
        // behind it, so "loaded" comes before the first "closed".
        Play(ads, 1);
        TapClose(ads);
        Play(ads, kFrame);
        reward->Show();
        Play(ads, 5);
        TapClose(ads);
        Play(ads, kFrame);
        return rec.events;
    }
};

TEST(SimulatedAdsState, AStatePutBackPlaysOnAsTheOriginal) {
    Busy b;
    AdsState at = b.ads.State();
    ASSERT_EQ(at.ads.size(), 3u);
    EXPECT_EQ(at.ads[1].slot.phase, AdPhase::Showing);
    EXPECT_EQ(at.ads[2].slot.phase, AdPhase::Loading);
    // The load takes 0.75 seconds in all: 0.25 are played and 0.5 are left. The timer is counted
    // down in sixtieths, so a small rounding error is allowed.
    EXPECT_NEAR(at.ads[2].slot.timer, 0.5, 1e-9);
    // The 1 matches the interstitial's place in at.ads. The event is part of the state because it
    // was queued and not yet raised.
    EXPECT_EQ(at.events, (std::vector<AdEventRecord>{{1, AdSignal::Opening}}));
    const std::vector<std::string> first = b.PlayOn();
    EXPECT_EQ(first, (std::vector<std::string>{"opening", "loaded", "closed", "opening", "reward: 1 hints", "closed"}));
    const AdsState after = b.ads.State();

    // The first run has used up both full-screen ads, but their objects are still held with their
    // handlers, so the state can be put back on them. The same steps must then give the same
    // events and end in the same state.
    ASSERT_TRUE(b.ads.Restore(at));
    EXPECT_EQ(b.ads.State(), at);
    EXPECT_TRUE(b.ads.FullScreenShown());
    EXPECT_EQ(b.PlayOn(), first);
    EXPECT_EQ(b.ads.State(), after);
}

TEST(SimulatedAdsState, ARestoreTheAdsHereCannotTakeChangesNothing) {
    {
        Busy b;
        const AdsState at = b.ads.State();
        b.reward = b.ads.CreateRewarded("r2");  // the state's rewarded ad is held by nobody now
        const AdsState now = b.ads.State();
        // A refused Restore must leave the platform as it was, so the state is compared with the
        // one taken just before the call.
        EXPECT_FALSE(b.ads.Restore(at));
        EXPECT_EQ(b.ads.State(), now);
    }
    {
        Busy b;
        const AdsState at = b.ads.State();
        b.reward = b.ads.CreateRewarded("r");  // the same unit, but without the handlers
        // Loading puts the new ad into the state, so the comparison below would notice if the
        // refused Restore had disturbed it.
        b.reward->LoadAd({});
        const AdsState now = b.ads.State();
        EXPECT_FALSE(b.ads.Restore(at));
        EXPECT_EQ(b.ads.State(), now);
    }
}

TEST(SimulatedAdsState, WhatTheStateLacksGoesAndWhatItHasComesBack) {
    SimulatedAds ads;
    // Taken before any ad exists, so restoring it asks the platform to drop whatever is up.
    const AdsState none = ads.State();
    auto banner = ads.CreateBanner("b", AdSize::FullWidth, AdPosition::Top);
    banner->LoadAd({});
    Play(ads, 1);
    ASSERT_EQ(ads.BannersShown(), 1);
    // A banner held here that the state lacks is idle: never up, never loading again.
    ASSERT_TRUE(ads.Restore(none));
    Play(ads, 1);
    EXPECT_EQ(ads.BannersShown(), 0);
    EXPECT_EQ(ads.State(), none);

    // A handler the state's ad lacks is taken away; a released ad that was up is up again.
    auto inter = ads.CreateInterstitial("i");
    Recorder rec;
    inter->events.loaded = [&] { rec.events.push_back("loaded"); };
    inter->LoadAd({});
    Play(ads, 1);
    inter->Show();
    const AdsState shown = ads.State();
    // Set after the state was taken, so the state in shown knows only the loaded handler.
    inter->events.closed = [&] { rec.events.push_back("closed"); };
    inter.reset();
    // Here the ad is still up but its object is gone. Such a state needs no held ad to be
    // restored, unlike the one in shown, for which a matching ad is created below.
    const AdsState released = ads.State();
    TapClose(ads);
    Play(ads, kFrame);
    ASSERT_FALSE(ads.FullScreenShown());
    ASSERT_TRUE(ads.Restore(released));
    EXPECT_TRUE(ads.FullScreenShown());
    TapClose(ads);
    Play(ads, kFrame);
    EXPECT_FALSE(ads.FullScreenShown());

    // The replacement has the same unit and one handler more than the state. That is accepted and
    // the surplus handler is removed, while an ad with too few handlers is refused.
    inter = ads.CreateInterstitial("i");
    inter->events.loaded = [&] { rec.events.push_back("loaded"); };
    inter->events.closed = [&] { rec.events.push_back("closed"); };
    ASSERT_TRUE(ads.Restore(shown));
    EXPECT_FALSE(inter->events.closed);
    EXPECT_TRUE(inter->events.loaded);
    rec.events.clear();
    TapClose(ads);
    Play(ads, kFrame);
    EXPECT_TRUE(rec.events.empty()) << "the shown ad had no closed handler";
}

// Idle, failed and closed ads are as good as none, once no event of theirs is due.
TEST(SimulatedAdsState, AdsThatCanDoNothingMoreAreLeftOut) {
    struct Case {
        AdMode mode;
        size_t due;  // events due after the show and the close
    };
    // The failed load has already been reported during the second played, so nothing is due there.
    // FailShow has its failedToShow waiting; Fill has opening and closed.
    for (auto [mode, due] : {Case{AdMode::Off, 0}, Case{AdMode::FailLoad, 0}, Case{AdMode::FailShow, 1}, Case{AdMode::Fill, 2}}) {
        SCOPED_TRACE(AdModeName(mode));
        SimulatedAds ads(mode);
        auto inter = ads.CreateInterstitial("i");
        inter->LoadAd({});
        Play(ads, 1);
        inter->Show();
        TapClose(ads);  // fill: opened and closed at once, both events due
        EXPECT_EQ(ads.State().events.size(), due);
        // An ad stays in the state as long as an event of its own is due, since the event has to
        // refer to it. One frame later the events are raised and the state equals an empty one.
        EXPECT_EQ(ads.State().ads.size(), due ? 1u : 0u);
        Play(ads, kFrame);
        EXPECT_EQ(ads.State(), AdsState{});
    }
}

}  // namespace
}  // namespace hl::ads
