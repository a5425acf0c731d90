#pragma once
// The ad platform the game ships with: no network, no vendor code. Ads "load" after a
// short delay and show as overlays drawn above every scene: a banner is a strip at the
// top or bottom of the canvas, an interstitial or a rewarded ad covers the whole canvas
// with a close control; a rewarded ad counts down, grants its reward, then can be closed.
// Its mode decides which path every ad takes, so each path of the game can be played.
//
// Events are raised from Advance, which the world runs at the start of every frame on
// the main thread, so handlers run where the components expect them. A released ad's
// events are dropped; a released full-screen ad that is up stays up until it is closed,
// since the player is looking at it (its close then reaches nobody).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ads/ad_mode.h"
#include "platform/ads/ad_platform.h"
#include "platform/core/overlay.h"

namespace hl::ads {

class SimulatedAds : public AdPlatform, public Overlay {
public:
    explicit SimulatedAds(AdMode mode = AdMode::Fill);
    ~SimulatedAds() override;

    AdMode mode;                           ///< loads started and shows asked for from now on follow it
    double loadSeconds = 0.75;             ///< from LoadAd to the loaded (or failed) event
    double rewardSeconds = 4;              ///< countdown of a shown rewarded ad before its reward
    Reward reward{"hints", 1};             ///< what every rewarded ad grants
    std::string loadError = "No ad to show (simulated)";     ///< message of a failed load
    std::string showError = "Ad could not be shown (simulated)";  ///< message of a failed show

    /// The close control of a shown full-screen ad, in canvas units.
    static Rect CloseRect();
    /// The strip a banner at `position` fills, in canvas units.
    static Rect BannerRect(AdPosition position);

    /// Banners loaded and up.
    int BannersShown() const;
    /// True while an interstitial or a rewarded ad covers the screen.
    bool FullScreenShown() const;

    // AdPlatform
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;

    // Overlay
    void Advance(double seconds) override;
    bool Covers(Vec2 p) const override;
    void Tap(Vec2 p) override;
    std::vector<OverlayShape> Shapes() const override;
    bool IsAnimating() const override;
    bool TakeBackKey() override;

    struct Slot;  ///< one ad's state, shared with the ad object its owner holds; opaque

private:
    template <class Base>
    friend class SimulatedAd;
    void Load(const std::shared_ptr<Slot>& slot);
    void Show(const std::shared_ptr<Slot>& slot);
    Slot* TopFullScreen() const;
    void Close(Slot* shown);
    template <class... Args>
    void Raise(const std::shared_ptr<Slot>& slot, std::function<void(Args...)> AdEvents::*handler,
               std::decay_t<Args>... args);

    std::vector<std::shared_ptr<Slot>> slots_;
    std::vector<std::function<void()>> pending_;  ///< events for the next frame start
};

}  // namespace hl::ads
