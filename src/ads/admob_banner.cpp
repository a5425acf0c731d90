#include "ads/admob_banner.h"

#include "game/navigation/move_manager.h"
#include "platform/core/world.h"

void AdMobBanner::Describe(hl::TypeBuilder<AdMobBanner>& b) {
    b.Field("Android_Banner", &AdMobBanner::Android_Banner).Required();
    b.Field("ios_Banner", &AdMobBanner::ios_Banner);
    b.Finds<MoveManager>();
    b.Op("PushdestroyButton", &AdMobBanner::PushdestroyButton).Op("PushStartButton", &AdMobBanner::PushStartButton);
}

void AdMobBanner::OnCreate() {
    gameObject().KeepAcrossScenes();
    RequestBanner();
}

void AdMobBanner::OnStart() { conect = world().Find("MoveManager"); }

void AdMobBanner::RequestBanner() {
    bannerView = world().Ads().CreateBanner(Android_Banner, hl::ads::AdSize::FullWidth, hl::ads::AdPosition::Top);
    request = hl::ads::AdRequestBuilder().AddTestDevice("").Build();
    bannerView->LoadAd(request);
}

void AdMobBanner::PushdestroyButton() {
    // The banner outlives the game scene, but scene start runs once: on a later visit the
    // link found then is dead, so it is found again in the scene of the moment.
    if (!conect) conect = world().Find("MoveManager");
    const MoveManager* move = conect ? conect->GetComponent<MoveManager>() : nullptr;
    if (move && move->door == 1) bannerView.reset();
}

void AdMobBanner::PushStartButton() {
    if (bannerView) bannerView->Show();
}
