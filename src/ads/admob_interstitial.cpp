/*
 * Loads an ad when the scene starts and shows it a fixed delay after a matching tap. Both tap
 * operations go through one check against the linked TitleManager, and a match schedules INTER.
 * The closed event only sets a mark, which the next request reads.
 */
#include "ads/admob_interstitial.h"

#include "platform/core/world.h"
#include "title/title_manager.h"

namespace {

// Half a second before the title's switch to the game scene.
constexpr double kInterSeconds = 4.5;

}  // namespace

void AdMobinterstitial::Describe(hl::TypeBuilder<AdMobinterstitial>& b) {
    b.Field("Android_Interstitial", &AdMobinterstitial::Android_Interstitial).Required();
    b.Field("ios_Interstitial", &AdMobinterstitial::ios_Interstitial);
    b.Finds<TitleManager>();
    b.Op("Push_Interstitial", &AdMobinterstitial::Push_Interstitial)
        .Op("Push_Interstitial_2", &AdMobinterstitial::Push_Interstitial_2)
        .Op("INTER", &AdMobinterstitial::INTER);
}

void AdMobinterstitial::OnStart() {
    RequestInterstitial();
    conect = world().Find("TitleManager");
}

void AdMobinterstitial::RequestInterstitial() {
    // After a close the old ad is released before its replacement is created; otherwise the
    // assignment below releases it afterwards.
    if (is_close_interstitial) _interstitial.reset();
    _interstitial = world().Ads().CreateInterstitial(Android_Interstitial);
    _interstitial->events.closed = [this] { HandleAdClosed(); };
    _interstitial->LoadAd(hl::ads::AdRequestBuilder().AddTestDevice("").Build());
    is_close_interstitial = 0;
}

// A dead link or a missing TitleManager schedules nothing. With `Date2` at 1, Push_Interstitial
// does nothing and Push_Interstitial_2 schedules the call.
void AdMobinterstitial::ScheduleWhenDate2(int32_t date2) {
    const TitleManager* title = conect ? conect->GetComponent<TitleManager>() : nullptr;
    if (title && title->Date2 == date2) Invoke("INTER", kInterSeconds);
}

void AdMobinterstitial::Push_Interstitial() { ScheduleWhenDate2(0); }

void AdMobinterstitial::Push_Interstitial_2() { ScheduleWhenDate2(1); }

void AdMobinterstitial::INTER() {
    if (_interstitial) _interstitial->Show();
}

void AdMobinterstitial::HandleAdClosed() { is_close_interstitial = 1; }
