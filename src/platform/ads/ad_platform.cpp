#include "platform/ads/ad_platform.h"

#include "platform/ads/simulated_ads.h"

namespace hl::ads {
namespace {

AdPlatform* current = nullptr;

}  // namespace

void SetPlatform(AdPlatform* platform) { current = platform; }

AdPlatform& Platform() {
    // Without a platform the game still runs: its ads just never arrive. One per thread:
    // worlds played side by side (the solver's) each create ads, and the list of them is
    // not shared safely.
    static thread_local SimulatedAds none(AdMode::Off);
    return current ? *current : none;
}

}  // namespace hl::ads
