// The ending's timeline after the door's second tap (which shows Clear_fadeout and
// schedules CLEAR_Display): clear screen at 4.5 s, congratulation at 8.5 s, final screen
// at 12.5 s, whose links lead to the store page and back to the title.
#include "game/hints/hint_marks.h"
#include "game/menu/menu_parts.h"
#include "game/menu/store_link.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/shown_picture.h"
#include "platform/core/world.h"

namespace {

// The fanfare sounds as the clear screen lands.
void ClearDisplay(MoveManager& m) {
    m.Title_Clear->SetLocalPosition({500, 0, 0});
    m.Clear_fadein->SetActive(true);
    m.audio.PlayOneShot(m.clearsong);
    m.Invoke("congratulation", 4);
}

// The congratulation says how many hints the player used.
void Congratulate(MoveManager& m) {
    ShowText(m.Escaped_Go, hints::EscapedLine(hints::HintsUsed(m.world().Store())));
    m.Congratulation->SetActive(true);
    m.Invoke("OPENURL", 4);
}

void OpenStorePage(MoveManager& m) {
    const StoreLink* link = m.gameObject().GetComponent<StoreLink>();
    m.world().OpenBrowser().Open(link ? link->Url() : StoreLink().Url());
}

}  // namespace

void DescribeEnding(hl::TypeBuilder<MoveManager>& b) {
    b.Op("CLEAR_Display", &ClearDisplay);
    b.Op("congratulation", &Congratulate);
    b.Op("OPENURL", [](MoveManager& m) { m.OPENURL_Gamen->SetActive(true); });
    b.Op("AAPush_Review", &OpenStorePage);
    b.Op("AAPush_Another", [](MoveManager& m) { m.world().LoadScene("TitleScene"); });
}
