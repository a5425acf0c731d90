// The walkthrough: 26 pages, unlocked for the game scene by choosing a rewarded ad (or by
// the ad failing). The unlock mark is the rewarded ad's (WalkthroughUnlock); the page
// index lives here. It opens on the page of the player's next step (the hint's), so a
// player is not sent through pages of things long done.
#include <algorithm>
#include <string>

#include "game/menu/hint_panel.h"
#include "game/menu/menu_parts.h"
#include "game/menu/walkthrough_unlock.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"
#include "platform/core/picture.h"

namespace {

constexpr int kLastPage = 25;

WalkthroughUnlock& Reward(MoveManager& m) { return *m.conect4->GetComponent<WalkthroughUnlock>(); }

// Whether a line of `text` begins with `number` ("12. ").
bool HoldsStep(const std::string& text, const std::string& number) {
    for (size_t at = 0;; ++at) {
        if (text.compare(at, number.size(), number) == 0) return true;
        if ((at = text.find('\n', at)) == std::string::npos) return false;
    }
}

// The page whose text holds step `step`, or -1.
int PageOfStep(const std::vector<hl::PictureRef>& pages, int step) {
    const std::string number = std::to_string(step) + ". ";
    for (size_t k = 0; k < pages.size() && step > 0; ++k)
        if (pages[k])
            for (const hl::PictureTextLine& line : pages[k]->lines)
                if (HoldsStep(line.text, number)) return static_cast<int>(k);
    return -1;
}

void Open(MoveManager& m) {
    if (int page = PageOfStep(m.Kouryaku_Sp, NextWalkthroughStep(m.world())); page >= 0) {
        m.KouryakuPage_In = page;
        ShowPicture(m.Kouryaku_Go, m.Kouryaku_Sp[static_cast<size_t>(page)]);
    }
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
