#include "ads/admob_reward.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/world.h"

namespace {

// Plain decimal, never an exponent: 10 -> "10", 2.5 -> "2.5": the fewest decimals that
// read back as the same number. (Not std::to_chars: the browser build's library lacks it
// for floating point.)
std::string DecimalText(double amount) {
    char buf[400];  // the widest double in fixed notation fits
    // For 1.2, no decimals print "1", which reads back as a different number, so the loop goes on;
    // one decimal prints "1.2", which matches and is returned.
    for (int decimals = 0;; ++decimals) {
        std::snprintf(buf, sizeof buf, "%.*f", decimals, amount);
        // Every finite double reads back by 340 decimals; NaN never does.
        if (std::strtod(buf, nullptr) == amount || decimals == 340) return buf;
    }
}

}  // namespace

void AdmobReward::Describe(hl::TypeBuilder<AdmobReward>& b) {
    b.Field("A", &AdmobReward::A).Required();
    b.Field("Android_Reward", &AdmobReward::Android_Reward).Required();
    b.Field("Ios_Reward", &AdmobReward::Ios_Reward);
    // The two marks are WalkthroughUnlock's, registered as this type's own.
    using Mark = int32_t AdmobReward::*;
    b.Field("Kouryaku_In", static_cast<Mark>(&AdmobReward::Kouryaku_In));
    b.Field("LoadMiss", static_cast<Mark>(&AdmobReward::LoadMiss));
    b.Op("UserChoseToWatchAd", &AdmobReward::UserChoseToWatchAd);
}

void AdmobReward::OnCreate() { RequestRewardAd(); }

void AdmobReward::CreateRewardedAd() { rewardedAd = world().Ads().CreateRewarded(Android_Reward); }

void AdmobReward::RequestRewardAd() {
    CreateRewardedAd();
    // Handlers are set before LoadAd, so an event raised during that call already finds them.
    auto& on = rewardedAd->events;
    on.loaded = [this] { HandleRewardedAdLoaded(); };
    on.failedToLoad = [this](const std::string& message) { HandleRewardedAdFailedToLoad(message); };
    on.opening = [this] { HandleRewardedAdOpening(); };
    on.failedToShow = [this](const std::string& message) { HandleRewardedAdFailedToShow(message); };
    on.earnedReward = [this](const hl::ads::Reward& reward) { HandleUserEarnedReward(reward); };
    on.closed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->LoadAd(hl::ads::AdRequestBuilder().Build());
}

// The replacement has no failure handlers: its failures leave LoadMiss and the log alone.
void AdmobReward::CreateAndLoadRewardedAd() {
    CreateRewardedAd();
    auto& on = rewardedAd->events;
    on.loaded = [this] { HandleRewardedAdLoaded(); };
    on.earnedReward = [this](const hl::ads::Reward& reward) { HandleUserEarnedReward(reward); };
    on.closed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->LoadAd(hl::ads::AdRequestBuilder().Build());
}

void AdmobReward::UserChoseToWatchAd() {
    // The pointer is empty until the first request. A request to watch while the ad is still
    // loading is dropped, not remembered.
    if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

void AdmobReward::Log(const std::string& text) { world().Log().Line("ADS", text); }

void AdmobReward::HandleRewardedAdLoaded() { Log("HandleRewardedAdLoaded event received"); }

void AdmobReward::HandleRewardedAdFailedToLoad(const std::string& message) {
    LoadMiss = 1;
    Log("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdmobReward::HandleRewardedAdOpening() { Log("HandleRewardedAdOpening event received"); }

void AdmobReward::HandleRewardedAdFailedToShow(const std::string& message) {
    // Reveals A as a close does, but leaves Kouryaku_In alone, so a failed showing unlocks
    // nothing.
    A->SetActive(true);
    LoadMiss = 1;
    Log("HandleRewardedAdFailedToShow event received with message: " + message);
}

void AdmobReward::HandleUserEarnedReward(const hl::ads::Reward& reward) {
    isRewarded = true;
    Log("HandleRewardedAdRewarded event received for " + DecimalText(reward.amount) + " " + reward.type);
}

void AdmobReward::HandleRewardedAdClosed() {
    Log("HandleRewardedAdClosed event received");
    CreateAndLoadRewardedAd();
    A->SetActive(true);
    Kouryaku_In = 1;
}
