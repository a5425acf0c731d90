#pragma once
// The hint table's file (assets/hints/house.hints): plain text a developer can read and
// diff, one entry a line, made by the solver (docs/hints.md). A line is a word and its
// fields; '#' starts a comment line.
//
//     hearthlight-hints 1                    the format and its version, first
//     keys KEY_T1OPEN KEY_T2OPEN ...         the progress keys, in the game's order
//     control 0 ViewWindow/.../MAE_Fireplace  a control a way taps, numbered from 0
//     milestone 0 MAE 0 3 +KEY_HAVEITEM3     view (-: any), control, item (0: none or any),
//                                            each key set (+) or cleared (-), "end" for the
//                                            final screen
//     way 0 4 1, 0                           controls tapped; a comma between actions
//     row 0c00000000000000000000000 0 0      a store (hex, four keys a digit, the first key
//                                            in the high bit), its milestone, its way
//
//     hints::HintTable table;
//     for (const std::string& problem : hints::ReadHintTable(path, table, &names)) ...
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/hints/hint_table.h"

namespace hints {

/// The shipped table, under the asset folder.
inline constexpr std::string_view kHintTableFile = "hints/house.hints";
/// The first line of every table this game reads.
inline constexpr std::string_view kHintFormat = "hearthlight-hints 1";

/// What a table's names are checked against: whether a view identifier and a control id
/// (play::Control::id) are the scenes' own. Either may be empty: not checked.
struct HintNames {
    std::function<bool(std::string_view)> view;
    std::function<bool(std::string_view)> control;
};

/// Parses a table's text into `out`; one "file:line:column: problem" a problem, empty when
/// it is sound: the format line, the key order (the game's, ProgressKeys), each entry's
/// fields and numbers, references to entries defined above, each store once, a milestone
/// that changes its row's store, and, with `names`, every view and control.
std::vector<std::string> ParseHintTable(std::string_view text, const std::string& fileName, HintTable& out,
                                        const HintNames* names = nullptr);
/// Reads and parses the file at `path`.
std::vector<std::string> ReadHintTable(const std::string& path, HintTable& out, const HintNames* names = nullptr);

/// The table as its file holds it; ParseHintTable reads it back equal.
std::string HintTableText(const HintTable& table);

}  // namespace hints
