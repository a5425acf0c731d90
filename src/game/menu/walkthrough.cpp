// The walkthrough: 26 pages, unlocked for the game scene by choosing a rewarded ad (or by
// the ad failing). The unlock mark is the rewarded ad's (WalkthroughUnlock); the page
// index lives here.
#include <algorithm>

#include "game/menu/menu_parts.h"
#include "game/menu/walkthrough_unlock.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"

namespace {

constexpr int kLastPage = 25;

WalkthroughUnlock& Reward(MoveManager& m) { return *m.conect4->GetComponent<WalkthroughUnlock>(); }

void Open(MoveManager& m) {
    m.Kouryaku_Go->SetActive(true);
    m.audio.PlayOneShot(m.Kami_Oto);
}

void Check(MoveManager& m) {
    const WalkthroughUnlock& reward = Reward(m);
    if (reward.Kouryaku_In == 1 || reward.LoadMiss == 1)
        Open(m);
    else
        m.KouryakuCheck_Go->SetActive(true);
    m.audio.PlayOneShot(m.Kami_Oto);  // so opening directly sounds twice
}

// The unlock does not wait for the ad: the watch control also runs AdmobReward's own handler.
void Watch(MoveManager& m) {
    m.NoBack_In = 0;
    m.KouryakuCheck_Go->SetActive(false);
    Reward(m).Kouryaku_In = 1;
}

void Hide(const hl::ObjectRef& panel, MoveManager& m) {
    panel->SetActive(false);
    m.audio.PlayOneShot(m.Kami_Oto);
}

// The frame tick hides the control at either end, but a tap can land before it does: the
// index stays on the pages there are.
void TurnPage(MoveManager& m, int step) {
    m.KouryakuPage_In = std::clamp(m.KouryakuPage_In + step, 0, kLastPage);
    ShowPicture(m.Kouryaku_Go, m.Kouryaku_Sp[static_cast<size_t>(m.KouryakuPage_In)]);
    m.audio.PlayOneShot(m.Kami_Oto);
}

}  // namespace

void DescribeWalkthrough(hl::TypeBuilder<MoveManager>& b) {
    b.Op("AAAAKouryaku_Check", &Check);
    b.Op("AAAAKouryaku_Open", &Open);
    b.Op("AAAAKouryaku_Miru", &Watch);
    b.Op("AAAAKouryaku_Minai", [](MoveManager& m) { Hide(m.KouryakuCheck_Go, m); });
    b.Op("AAAAKouryaku_Close", [](MoveManager& m) { Hide(m.Kouryaku_Go, m); });
    b.Op("AAAAKouryakuPage1", [](MoveManager& m) { TurnPage(m, -1); });
    b.Op("AAAAKouryakuPage2", [](MoveManager& m) { TurnPage(m, +1); });
}
