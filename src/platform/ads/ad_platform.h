#pragma once
// The advertising interface the game talks to: banner views, interstitials and rewarded
// ads, made by an AdPlatform. Every event reaches its handler on the main thread at the
// start of a frame. Destroying an ad object releases the ad: its pending events are
// dropped, so a handler never runs on an owner that is gone.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_request.h"

namespace hl::ads {

/// What a rewarded ad grants once it has been watched.
struct Reward {
    std::string type;   ///< what is granted, e.g. "hints"
    double amount = 0;  ///< how much of it
};

/// Handlers an ad raises; an unset handler ignores its event.
struct AdEvents {
    std::function<void()> loaded;                                   ///< ready to show
    std::function<void(const std::string& message)> failedToLoad;   ///< no ad; why
    std::function<void()> opening;                                  ///< a full-screen ad opens
    std::function<void(const std::string& message)> failedToShow;   ///< a loaded ad could not show
    std::function<void(const Reward& reward)> earnedReward;         ///< a rewarded ad was watched
    std::function<void()> closed;                                   ///< a full-screen ad was closed
};

/// One ad of the platform. Destroying it releases the ad.
class Ad {
public:
    virtual ~Ad() = default;
    /// Starts loading; `events.loaded` or `events.failedToLoad` follows.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows the ad if it is loaded; an ad that is not loaded ignores the call.
    virtual void Show() = 0;

    AdEvents events;  ///< set by the owner before LoadAd
};

/// A strip ad at an edge of the screen; shown as soon as it has loaded.
class BannerView : public Ad {};
/// A full-screen ad with a close control.
class InterstitialAd : public Ad {};
/// A full-screen ad that grants a reward once watched, then can be closed.
class RewardedAd : public Ad {};

enum class AdSize {
    FullWidth,  ///< the screen's width; the platform picks the height for the screen
};

enum class AdPosition { Top, Bottom };

/// The ad platform, one of a world's services (World::Ads): the ad components make their
/// ads through it.
class AdPlatform {
public:
    virtual ~AdPlatform() = default;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
};

}  // namespace hl::ads
