#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/navigation_parts.h"
#include "game/navigation/view_board.h"

namespace {

// Back clears a partly entered code first, whatever the view. The veranda and the top of
// the tower are left through the first frame strip, whose middle frame picks the view.
void PushButtonBack(MoveManager& m) {
    m.conect3->GetComponent<ButtonPassManager>()->buttonNo = 0;
    if (m.wallNo == "BERANDA") {
        m.Call("AAAFADE_0");
        m.Display();
    } else if (m.wallNo == "TOUUE") {
        m.Call("AAAFADE_0");
        m.audio.PlayOneShot(m.Kaidan_Oto);
        m.Display();
    } else if (auto parent = BackParent(m.wallNo)) {
        ShowView(m, *parent);
    } else {
        m.Display();
    }
}

}  // namespace

void DescribeBack(hl::TypeBuilder<MoveManager>& b) {
    b.Op("PushButtonBack", PushButtonBack);
    // No view of the house has a neighbour to turn to: turning re-shows the current view.
    b.Op("PushButtonRight", [](MoveManager& m) { m.Display(); });
    b.Op("PushButtonLeft", [](MoveManager& m) { m.Display(); });
}
