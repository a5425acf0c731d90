#include "platform/ads/ad_platform.h"

#include "platform/ads/simulated_ads.h"

namespace hl::ads {
namespace {

AdPlatform* current = nullptr;

}  // namespace

void SetPlatform(AdPlatform* platform) { current = platform; }

AdPlatform& Platform() {
    // Without a platform the game still runs: its ads just never arrive.
    static SimulatedAds none(AdMode::Off);
    return current ? *current : none;
}

}  // namespace hl::ads
