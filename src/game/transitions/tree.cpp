// The tree's endless pattern: pictures 1, 2, 3, 1, 3 for a second each, then 0 for 2.5 s.
// Its steps are ambient calls: a world where only the tree blinks has settled.
#include "game/navigation/move_manager.h"
#include "game/transitions/set_pieces.h"
#include "game/transitions/shown_picture.h"

namespace {

struct TreeStep {
    const char* name;  ///< the step's operation
    size_t picture;    ///< index into Tree_Sp
    const char* next;  ///< the step scheduled after it
    double after;      ///< seconds until the next step
};

constexpr TreeStep kTreePattern[] = {
    {"TREE_1", 1, "TREE_2", 1}, {"TREE_2", 2, "TREE_3", 1}, {"TREE_3", 3, "TREE_4", 1},
    {"TREE_4", 1, "TREE_5", 1}, {"TREE_5", 3, "TREE_6", 1}, {"TREE_6", 0, "TREE_1", 2.5},
};

}  // namespace

void DescribeTree(hl::TypeBuilder<MoveManager>& b) {
    for (const TreeStep& step : kTreePattern)
        b.Op(step.name, [step](MoveManager& m) {
            ShowPicture(m.Tree_Go, m.Tree_Sp[step.picture]);
            m.InvokeAmbient(step.next, step.after);
        });
}
