#pragma once
// AdMobBanner: the banner at the top of the screen. Its object survives scene switches,
// so the banner stays up from scene to scene; a later scene's copy of the object is
// dropped on load, so there is never a second banner. Once the last door is open the
// banner can be removed.
#include <memory>
#include <string>

#include "platform/ads/ad_platform.h"
#include "platform/core/component.h"

class AdMobBanner : public hl::Component {
public:
    static constexpr const char* kTypeName = "AdMobBanner";
    static void Describe(hl::TypeBuilder<AdMobBanner>& b);

    void OnCreate() override;
    void OnStart() override;

    /// Removes the banner once `door` of MoveManager is 1; a dead link is first found again
    /// (a later visit to the game scene), and without a MoveManager nothing is removed.
    void PushdestroyButton();
    /// Asks the platform to show the banner (it shows by itself once loaded).
    void PushStartButton();

    hl::ObjectRef conect;        ///< "MoveManager", found at scene start; dead once that scene is left, found again on the next tap
    std::string Android_Banner;  ///< the banner's ad unit identifier
    std::string ios_Banner;      ///< the other mobile platform's identifier; not read here
    std::unique_ptr<hl::ads::BannerView> bannerView;  ///< the banner; empty once removed
    hl::ads::AdRequest request;  ///< the request the banner was loaded with

private:
    void RequestBanner();
};
