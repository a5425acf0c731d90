#pragma once
// What the walkthrough reads and writes of the rewarded ad that unlocks it. The ad
// component (AdmobReward, in src/ads) is one of these, so the game reaches the two marks
// without knowing the ads; the scene places it on the object "AdmobReward".
#include <cstdint>

#include "platform/core/component.h"

class WalkthroughUnlock : public hl::Component {
public:
    /// The type the scene places on the object the walkthrough finds.
    static constexpr const char* kTypeName = "AdmobReward";

    int32_t Kouryaku_In = 0;  ///< 1 once the walkthrough is unlocked in this game scene
    int32_t LoadMiss = 0;     ///< 1 after a rewarded ad failed to load or to show

    /// What the ad unlocks (the walkthrough, the hints' tier 3) is open: the ad was
    /// chosen, or it failed, when it is free.
    bool Unlocked() const { return Kouryaku_In == 1 || LoadMiss == 1; }
};
