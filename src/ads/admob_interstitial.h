#pragma once
// AdMobinterstitial: the title scene's interstitial, loaded at scene start and shown 4.5 s
// after the tap that enters the game, half a second before the switch.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/ad_platform.h"
#include "platform/core/component.h"

class AdMobinterstitial : public hl::Component {
public:
    static constexpr const char* kTypeName = "AdMobinterstitial";
    static void Describe(hl::TypeBuilder<AdMobinterstitial>& b);

    void OnStart() override;

    /// Creates and loads a new interstitial into `_interstitial`.
    void RequestInterstitial();
    /// New-game control (bound before PushNewGame): schedules INTER when no game is stored.
    void Push_Interstitial();
    /// Continue and confirmation-yes controls: schedules INTER when a game is stored.
    void Push_Interstitial_2();
    /// Delayed call: shows the interstitial; one that has not loaded is not shown.
    void INTER();
    /// The interstitial's closed event.
    void HandleAdClosed();

    hl::ObjectRef conect;              ///< "TitleManager", found at scene start
    std::string Android_Interstitial;  ///< the interstitial's ad unit identifier
    std::string ios_Interstitial;      ///< the other mobile platform's identifier; not read here
    std::unique_ptr<hl::ads::InterstitialAd> _interstitial;  ///< the current interstitial
    int32_t is_close_interstitial = 0;  ///< 1 after a close: the next request drops the current ad first

private:
    /// Schedules INTER when `Date2` of the linked TitleManager is `date2`.
    void ScheduleWhenDate2(int32_t date2);
};
