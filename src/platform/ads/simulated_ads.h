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
//
// Its time is the world's: the world advances it with every frame, so a fake clock drives
// it as it drives the game. Its state (ads_state.h) can be read and put back, so a
// snapshot of the game holds its ads too.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ad_mode.h"
#include "platform/ads/ad_platform.h"
#include "platform/ads/ads_state.h"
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
    /// The close control of the full-screen ad on top, while it shows (a rewarded ad's
    /// only once its reward is granted); nothing else of it takes a tap.
    std::optional<Rect> CloseShown() const;

    /// Its state between frames: the ads that can still do something, and the events due.
    AdsState State() const;
    /// Puts `state` back. Each ad of it goes onto the first ad an owner holds here of the
    /// same kind, unit and position with at least its handlers, which loses the others; a
    /// released ad is made anew; an ad held here that `state` lacks becomes idle (as good
    /// as none, ads_state.h). Returns false, changing nothing, when an ad of `state` has
    /// no such ad here: then its component must make it anew (the scene loaded again).
    bool Restore(const AdsState& state);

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
    struct Event {
        std::weak_ptr<Slot> slot;
        AdSignal signal;
    };
    template <class Base>
    friend class SimulatedAd;
    std::shared_ptr<Slot> NewSlot(AdKind kind, const std::string& unitId, AdPosition position);
    void Load(const std::shared_ptr<Slot>& slot);
    void Show(const std::shared_ptr<Slot>& slot);
    Slot* TopFullScreen() const;
    void Close(Slot* shown);
    void Raise(const std::shared_ptr<Slot>& slot, AdSignal signal);
    void Deliver(const Event& event) const;
    bool EventDue(const Slot& slot) const;

    std::vector<std::shared_ptr<Slot>> slots_;
    std::vector<Event> pending_;  ///< events for the next frame start
};

}  // namespace hl::ads
