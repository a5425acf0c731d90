#include "ads/admob_reward.h"

// The fields the walkthrough reads; the advertising work completes the class.
void AdmobReward::Describe(hl::TypeBuilder<AdmobReward>& b) {
    b.Field("Kouryaku_In", &AdmobReward::Kouryaku_In);
    b.Field("LoadMiss", &AdmobReward::LoadMiss);
}
