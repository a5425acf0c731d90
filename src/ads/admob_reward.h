#pragma once
// AdmobReward: the rewarded advertisement that unlocks the walkthrough. The first ad is
// loaded as the component is created; its six events are logged and raise the two flags
// the walkthrough reads (WalkthroughUnlock). After a close a replacement ad is loaded for the next time.
#include <cstdint>
#include <memory>
#include <string>

#include "game/menu/walkthrough_unlock.h"
#include "platform/ads/ad_platform.h"

class AdmobReward : public WalkthroughUnlock {
public:
    static constexpr const char* kTypeName = "AdmobReward";
    static void Describe(hl::TypeBuilder<AdmobReward>& b);

    void OnCreate() override;

    /// Creates and loads the first ad, with all six event handlers.
    void RequestRewardAd();
    /// Creates and loads a replacement ad (loaded, reward and closed handlers only),
    /// releasing the previous one.
    void CreateAndLoadRewardedAd();
    /// Watch control: shows the ad if it has loaded, else nothing.
    void UserChoseToWatchAd();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const hl::ads::Reward& reward);
    void HandleRewardedAdClosed();

    hl::ObjectRef A;             ///< shown when the ad closes or fails to show
    std::string Android_Reward;  ///< the rewarded ad's unit identifier
    std::string Ios_Reward;      ///< the other mobile platform's identifier; not read here
    std::unique_ptr<hl::ads::RewardedAd> rewardedAd;  ///< the current rewarded ad
    bool isRewarded = false;     ///< true once a reward was earned in this game scene; read by nothing

private:
    /// A new ad for Android_Reward in `rewardedAd`; the caller sets its handlers and loads it.
    void CreateRewardedAd();
    void Log(const std::string& text);
};
