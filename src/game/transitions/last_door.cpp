// The last door: the first tap with item 29 selected unlocks it; each later tap starts the ending.
#include "game/inventory/item_manager.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/set_pieces.h"

namespace {

constexpr int kDoorItemSlot = 9;  // item 29 shows in slot 9

void PushDoor(MoveManager& m) {
    const ItemManager& items = *m.conect2->GetComponent<ItemManager>();
    if (items.haveItem29 == 1 && items.SelectedSlot() == kDoorItemSlot && m.door == 0) {
        m.door = 1;
        m.audio.PlayOneShot(m.lastunlock);
    } else if (m.door == 1) {
        m.Clear_fadeout->SetActive(true);
        m.Invoke("CLEAR_Display", 4.5);
    }
}

}  // namespace

void DescribeLastDoor(hl::TypeBuilder<MoveManager>& b) { b.Op("AApushButton_Door", &PushDoor); }
