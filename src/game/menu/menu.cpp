// The game menu and its music switch; the menu area's other parts register from here.
#include "game/menu/menu_parts.h"
#include "game/navigation/move_manager.h"

namespace {

void ShowMenu(MoveManager& m, bool shown) {
    m.Menu_Go->SetActive(shown);
    m.audio.PlayOneShot(m.Kan_Oto);
}

// The frame tick hides or shows BGM from BGMOFF_In; the switch only flips the state and its faces.
void SwitchMusic(MoveManager& m) {
    bool off = m.BGMOFF_In == 0;
    m.BGMOFF_In = off ? 1 : 0;
    m.BGMON_Go->SetActive(!off);
    m.BGMOFF_Go->SetActive(off);
}

}  // namespace

void DescribeMenu(hl::TypeBuilder<MoveManager>& b) {
    b.Op("AAAAMenu_open", [](MoveManager& m) { ShowMenu(m, true); });
    b.Op("AAAAMenu_close", [](MoveManager& m) { ShowMenu(m, false); });
    b.Op("AAAABGM_ONOFF", &SwitchMusic);
    DescribeWalkthrough(b);
    DescribeEnding(b);
}
