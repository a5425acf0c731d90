#pragma once
// The hint ladder of a store: tier 1 says where, tier 2 what, tier 3 how, from the hint
// table's row (hint_table.h) and the writer's words (hint_words.h). A hint never names a
// view the player has not seen: a milestone in an unseen view points to the last tap of
// its way made in a seen view instead ("Look beyond the garden door").
//
//     hints::Ladder ladder = hints::MakeLadder(table.Find(store), words, names);
//     ladder.where;          // "Something on the veranda still needs you"
//     if (ladder.what.empty()) ...   // no hint: `where` says "The walkthrough can help here"
#include <functional>
#include <string>
#include <string_view>

#include "game/hints/hint_table.h"
#include "game/hints/hint_words.h"

namespace hints {

/// The line of a store without a hint.
inline constexpr std::string_view kNoHint = "The walkthrough can help here";

/// What the ladder reads of the game besides the table: the names table's words, the
/// views seen (hint_marks.h) and the view a way starts in. A name may be empty (unnamed).
struct LadderNames {
    std::function<std::string(std::string_view view)> viewName, viewArea;
    std::function<std::string(std::string_view controlId)> controlName;
    std::function<bool(std::string_view view)> seen;
    std::string startView;  ///< the view a continue shows, where every way starts
};

struct Ladder {
    std::string where, what, how;  ///< tiers 1, 2 and 3; `what` and `how` empty without a hint
    int step = 0;                  ///< the walkthrough step of the milestone; 0 without a hint
    int milestone = -1;            ///< its index in the table; -1 without a hint
};

/// The view a control of the board lies in ("ViewWindow/ViewBoard/View_MAE/MAE_Sofa1"
/// lies in "MAE"); empty for the frame's, the slots' and the close-up's.
std::string_view ViewOfControl(std::string_view controlId);

/// The ladder of `hint` (HintTable::Find), `table` the table it came from.
Ladder MakeLadder(const Lookup& hint, const HintTable& table, const HintWords& words, const LadderNames& names);

}  // namespace hints
