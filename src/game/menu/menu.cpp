// The game menu and its music switch; the menu area's other parts register from here.
#include "game/menu/menu_parts.h"
#include "game/navigation/move_manager.h"
#include "platform/core/world.h"
#include "progress/progress_keys.h"

namespace {

void ShowMenu(MoveManager& m, bool shown) {
    m.Menu_Go->SetActive(shown);
    m.audio.PlayOneShot(m.Kan_Oto);
}

void ShowMusicFaces(MoveManager& m, bool off) {
    m.BGMON_Go->SetActive(!off);
    m.BGMOFF_Go->SetActive(off);
}

// The frame tick hides or shows BGM from BGMOFF_In; the switch flips the state and its
// faces, and remembers the choice for the next game scene and the next run.
void SwitchMusic(MoveManager& m) {
    bool off = m.BGMOFF_In == 0;
    m.BGMOFF_In = off ? 1 : 0;
    ShowMusicFaces(m, off);
    m.world().Store().SetInt(progress::kMusicOffSetting, m.BGMOFF_In);
}

}  // namespace

void RestoreMusicSetting(MoveManager& m) {
    if (!progress::SettingOn(m.world().Store(), progress::kMusicOffSetting)) return;
    m.BGMOFF_In = 1;
    ShowMusicFaces(m, true);
}

void DescribeMenu(hl::TypeBuilder<MoveManager>& b) {
    b.Op("AAAAMenu_open", [](MoveManager& m) { ShowMenu(m, true); });
    b.Op("AAAAMenu_close", [](MoveManager& m) { ShowMenu(m, false); });
    b.Op("AAAABGM_ONOFF", &SwitchMusic);
    DescribeWalkthrough(b);
    DescribeEnding(b);
}
