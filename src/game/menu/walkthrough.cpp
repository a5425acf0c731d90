// The walkthrough: its pages, unlocked for the game scene by choosing a rewarded ad (or by
// the ad failing). The unlock mark is the rewarded ad's (WalkthroughUnlock); the page
// index lives here. The page lists say how many pages there are; each page's own text
// says which steps it holds. It opens on the page of the player's next step (the hint's),
// so a player is not sent through pages of things long done.
#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

#include "game/menu/hint_panel.h"
#include "game/menu/menu_parts.h"
#include "game/menu/walkthrough_unlock.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"
#include "platform/core/world.h"
#include "progress/progress_keys.h"

namespace {

int Count(const std::vector<hl::PictureRef>& pages) { return static_cast<int>(pages.size()); }

// The number of a step's line, "N. what to do"; 0 for any other line.
int StepNumber(const std::string& line) {
    size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    bool step = digits > 0 && digits < 7 && line.compare(digits, 2, ". ") == 0;
    return step ? std::stoi(line.substr(0, digits)) : 0;
}

// The steps a page holds, in its order: its text lines' lines that are steps.
std::vector<int> StepsOf(hl::PictureRef page) {
    std::vector<int> steps;
    for (const hl::PictureTextLine& line : page ? page->lines : std::vector<hl::PictureTextLine>{}) {
        std::istringstream text(line.text);
        for (std::string s; std::getline(text, s);)
            if (int n = StepNumber(s)) steps.push_back(n);
    }
    return steps;
}

bool Holds(hl::PictureRef page, int step) {
    std::vector<int> steps = StepsOf(page);
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

int FirstStep(hl::PictureRef page) {
    std::vector<int> steps = StepsOf(page);
    return steps.empty() ? 0 : steps.front();
}

int PageOfStep(const std::vector<hl::PictureRef>& pages, int step) {
    for (int i = 0; i < Count(pages); ++i)
        if (Holds(pages[static_cast<size_t>(i)], step)) return i;
    return -1;
}

// The text size may have changed since the page was last shown: the holder then shows a
// page of the other set, and the set in use opens on the page holding the same step.
void ShowPageInUse(MoveManager& m) {
    const std::vector<hl::PictureRef>& pages = WalkthroughPages(m);
    if (ShownIndex(m.Kouryaku_Go, pages, Count(pages)) >= 0) return;
    int at = PageOfStep(pages, FirstStep(m.Kouryaku_Go->image ? m.Kouryaku_Go->image->picture : nullptr));
    m.KouryakuPage_In = at >= 0 ? at : std::clamp(m.KouryakuPage_In, 0, Count(pages) - 1);
    ShowPicture(m.Kouryaku_Go, pages[static_cast<size_t>(m.KouryakuPage_In)]);
}

WalkthroughUnlock& Reward(MoveManager& m) { return *m.conect4->GetComponent<WalkthroughUnlock>(); }

void Open(MoveManager& m) {
    if (int page = WalkthroughPageOfStep(m, NextWalkthroughStep(m.world())); page >= 0) {
        m.KouryakuPage_In = page;
        ShowPicture(m.Kouryaku_Go, WalkthroughPages(m)[static_cast<size_t>(page)]);
    } else {
        ShowPageInUse(m);
    }
    m.Kouryaku_Go->SetActive(true);
    m.audio.PlayOneShot(m.Kami_Oto);
}

void Check(MoveManager& m) {
    const WalkthroughUnlock& reward = Reward(m);
    if (reward.Unlocked())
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
    const std::vector<hl::PictureRef>& pages = WalkthroughPages(m);
    m.KouryakuPage_In = std::clamp(m.KouryakuPage_In + step, 0, Count(pages) - 1);
    ShowPicture(m.Kouryaku_Go, pages[static_cast<size_t>(m.KouryakuPage_In)]);
    m.audio.PlayOneShot(m.Kami_Oto);
}

}  // namespace

const std::vector<hl::PictureRef>& WalkthroughPages(const MoveManager& m) {
    bool large = progress::SettingOn(m.world().Store(), progress::kLargeTextSetting);
    return large && !m.KouryakuLarge_Sp.empty() ? m.KouryakuLarge_Sp : m.Kouryaku_Sp;
}

int WalkthroughPageOfStep(const MoveManager& m, int step) { return PageOfStep(WalkthroughPages(m), step); }

void DescribeWalkthrough(hl::TypeBuilder<MoveManager>& b) {
    b.Op("AAAAKouryaku_Check", &Check);
    b.Op("AAAAKouryaku_Open", &Open);
    b.Op("AAAAKouryaku_Miru", &Watch);
    b.Op("AAAAKouryaku_Minai", [](MoveManager& m) { Hide(m.KouryakuCheck_Go, m); });
    b.Op("AAAAKouryaku_Close", [](MoveManager& m) { Hide(m.Kouryaku_Go, m); });
    b.Op("AAAAKouryakuPage1", [](MoveManager& m) { TurnPage(m, -1); });
    b.Op("AAAAKouryakuPage2", [](MoveManager& m) { TurnPage(m, +1); });
}
