// The two veranda handles: eight positions each; handle 1 on 7 with handle 2 on 3 solves.
#include "game/navigation/move_manager.h"
#include "game/transitions/set_pieces.h"
#include "game/transitions/shown_picture.h"

namespace {

constexpr int kPositions = 8;
constexpr int kHandle1Answer = 7;
constexpr int kHandle2Answer = 3;

void TurnHandle(MoveManager& m, const hl::ObjectRef& handle, const std::vector<hl::PictureRef>& positions) {
    int k = ShownIndex(handle, positions, kPositions);
    if (k >= 0) {
        ShowPicture(handle, positions[static_cast<size_t>((k + 1) % kPositions)]);
        m.audio.PlayOneShot(m.push1);
    }
    // Tested after every tap, so turning a solved handle away and back solves it again.
    if (ShownIndex(m.Handle1_Go, m.Handle1_Sp, kPositions) == kHandle1Answer &&
        ShownIndex(m.Handle2_Go, m.Handle2_Sp, kPositions) == kHandle2Answer)
        m.Call("TREE_0");
}

}  // namespace

void DescribeHandles(hl::TypeBuilder<MoveManager>& b) {
    b.Op("AAAHandle_1", [](MoveManager& m) { TurnHandle(m, m.Handle1_Go, m.Handle1_Sp); });
    b.Op("AAAHandle_2", [](MoveManager& m) { TurnHandle(m, m.Handle2_Go, m.Handle2_Sp); });
    b.Op("TREE_0", [](MoveManager& m) {
        m.NoBack_In = 1;
        m.Invoke("AAAFADE_0", 1);  // the strip's middle frame takes HANDLEPASS to BERANDA
        m.Invoke("TREE_02", 3);
        m.Handle_In = 1;
    });
    b.Op("TREE_02", [](MoveManager& m) {
        m.NoBack_In = 0;
        m.Call("TREE_1");
    });
}
