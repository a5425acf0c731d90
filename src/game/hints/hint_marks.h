#pragma once
// What the store keeps for the hints beside the progress: the views a player has seen (a
// hint never names one they have not) and the hints they used (the ending says how many).
// None of it is progress: a continue restores nothing from it, a new game wipes it, and
// the solver takes it out of its states' stores (nothing it plays reads it).
//
//     hints::MarkSeen(store, "DANRO");        // the board moved to the fireplace
//     hints::Seen(store, "DANRO");            // true from then on
//     hints::CountHint(store, milestone);     // the hint panel showed a milestone's hint
//     hints::EscapedLine(hints::HintsUsed(store));   // "Escaped with 3 hints"
#include <string>
#include <string_view>

#include "platform/core/prefs.h"

namespace hints {

/// A view seen is stored as 1 under this prefix and its identifier: "SEEN_DANRO".
inline constexpr std::string_view kSeenPrefix = "SEEN_";
/// How many hints the player has asked for in this game.
inline constexpr std::string_view kHintsUsedKey = "HINTS_USED";
/// 1 + the milestone (its index in the table) the count last counted, so asking again
/// about the same puzzle is not a second hint.
inline constexpr std::string_view kHintCountedKey = "HINTS_COUNTED";

/// Records that `view` has been shown.
void MarkSeen(hl::PrefStore& store, std::string_view view);
/// Whether `view` has been shown in this game.
bool Seen(const hl::PrefStore& store, std::string_view view);

/// The hints used; a stored value below 0 (a hand-edited save) reads as 0.
int HintsUsed(const hl::PrefStore& store);
/// Counts a hint about `milestone` unless it is the milestone counted last.
void CountHint(hl::PrefStore& store, int milestone);
/// The ending's line: "Escaped without a single hint", "Escaped with 1 hint", "... 3 hints".
std::string EscapedLine(int hintsUsed);

/// Whether `key` is one of the keys above (a seen view's among them).
bool IsHintMark(std::string_view key);

}  // namespace hints
