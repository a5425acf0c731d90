/*
 * Keeps the hint bookkeeping as integers in the store the caller passes in, so nothing here holds
 * state of its own.
 */
#include "game/hints/hint_marks.h"

#include <algorithm>
#include <limits>

namespace hints {
namespace {

std::string SeenKey(std::string_view view) { return std::string(kSeenPrefix).append(view); }

}  // namespace

void MarkSeen(hl::PrefStore& store, std::string_view view) {
    if (!view.empty()) store.SetInt(SeenKey(view), 1);
}

bool Seen(const hl::PrefStore& store, std::string_view view) { return store.GetInt(SeenKey(view), 0) == 1; }

int HintsUsed(const hl::PrefStore& store) { return std::max(store.GetInt(kHintsUsedKey, 0), 0); }

void CountHint(hl::PrefStore& store, int milestone) {
    // The mark is milestone + 1, so an absent key (0) never matches milestone 0, stored as 1. Only
    // the last is remembered: hints about 4, 5, 4 count three.
    if (store.GetInt(kHintCountedKey, 0) == milestone + 1) return;
    store.SetInt(kHintCountedKey, milestone + 1);
    // Capping before the addition keeps a full counter at its maximum instead of overflowing.
    store.SetInt(kHintsUsedKey, std::min(HintsUsed(store), std::numeric_limits<int>::max() - 1) + 1);
}

std::string EscapedLine(int hintsUsed) {
    if (hintsUsed <= 0) return "Escaped without a single hint";
    if (hintsUsed == 1) return "Escaped with 1 hint";
    return "Escaped with " + std::to_string(hintsUsed) + " hints";
}

bool IsHintMark(std::string_view key) {
    return key.starts_with(kSeenPrefix) || key == kHintsUsedKey || key == kHintCountedKey;
}

}  // namespace hints
