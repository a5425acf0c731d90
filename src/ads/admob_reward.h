#pragma once
// AdmobReward: the rewarded advertisement that unlocks the walkthrough.
#include <cstdint>
#include <string>

#include "platform/core/component.h"

class AdmobReward : public hl::Component {
public:
    static constexpr const char* kTypeName = "AdmobReward";
    static void Describe(hl::TypeBuilder<AdmobReward>& b);

    int32_t Kouryaku_In = 0;  ///< 1 once the walkthrough is unlocked in this game scene
    int32_t LoadMiss = 0;     ///< 1 after a rewarded ad failed to load
};
