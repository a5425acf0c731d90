/*
 * Holds the hint rows by progress string and answers a lookup with the store's own row, or else
 * with a close row whose milestone can still be played there. Rows carry indices into the
 * milestone and way lists, so both entries must exist before a lookup reaches their row. Each row
 * is kept in two maps under the same key, as a hint and as packed bits, and the nearest-row search
 * walks the two in step.
 */
#include "game/hints/hint_table.h"

#include <bit>
#include <utility>

#include "game/hints/progress_part.h"

namespace hints {
namespace {

// The place of "KEY_HAVEITEMn" among the progress keys, or -1.
int HeldKey(int item) {
    const std::string name = "KEY_HAVEITEM" + std::to_string(item);
    const auto keys = ProgressKeys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == name) return static_cast<int>(i);
    return -1;
}

// Key 70, for example, is bit 6 of word 1.
bool BitAt(const std::vector<uint64_t>& bits, int key) {
    return (bits[static_cast<size_t>(key / 64)] >> (key % 64)) & 1u;
}

}  // namespace

std::string MilestoneKey(const Milestone& m) {
    std::string key = (m.view.empty() ? "any" : m.view) + "/" + m.control.substr(m.control.rfind('/') + 1) + "/" +
                      std::to_string(m.item) + "/";
    for (const KeyChange& c : m.changes) key += (c.value ? "+" : "-") + std::string(ProgressKeys()[static_cast<size_t>(c.key)]);
    return key + (m.end ? "end" : "");
}

int HintTable::AddMilestone(Milestone m) {
    milestones_.push_back(std::move(m));
    return static_cast<int>(milestones_.size()) - 1;
}

int HintTable::AddWay(Way w) {
    ways_.push_back(std::move(w));
    return static_cast<int>(ways_.size()) - 1;
}

void HintTable::SetRow(const std::string& progress, Hint hint) {
    rows_[progress] = hint;
    // Both maps must hold the same keys, since Find pairs their entries by position.
    bits_[progress] = BitsOf(progress);
}

bool HintTable::RemoveRow(const std::string& progress) {
    bits_.erase(progress);
    return rows_.erase(progress) > 0;
}

HintTable::Bits HintTable::BitsOf(const std::string& progress) {
    // Rounds up to whole words: 64 keys take one, 65 take two.
    Bits bits((progress.size() + 63) / 64, 0);
    for (size_t i = 0; i < progress.size(); ++i)
        if (progress[i] == '1') bits[i / 64] |= uint64_t{1} << (i % 64);
    return bits;
}

Lookup HintTable::Row(const std::string& progress, const Hint& hint, bool exact) const {
    // The pointers lead into the table's own vectors, so adding a milestone or way later can
    // invalidate them.
    return {&milestones_[static_cast<size_t>(hint.milestone)], &ways_[static_cast<size_t>(hint.way)], exact, progress};
}

// A milestone is taken for a store it was not made for only where it can still be
// played there: its change not yet done, and the item it needs held.
bool HintTable::SoundFor(const Milestone& m, const Bits& store) const {
    // The final screen is offered only by a store's own row, never by a neighbour's.
    if (m.end) return false;
    for (const KeyChange& c : m.changes)
        if (BitAt(store, c.key) == c.value) return false;
    const int held = m.item ? HeldKey(m.item) : -1;
    return !m.item || (held >= 0 && BitAt(store, held));
}

Lookup HintTable::Find(const std::string& progress) const {
    if (progress.size() != ProgressKeys().size()) return {};
    if (auto it = rows_.find(progress); it != rows_.end()) return Row(it->first, it->second, true);
    const Bits store = BitsOf(progress);
    auto best = rows_.end();
    // Starting at 3 lets a row 2 keys apart qualify. Later rows must be strictly closer, so the
    // first in byte order wins a tie.
    int bestApart = kNearest + 1;
    auto bits = bits_.begin();
    for (auto row = rows_.begin(); row != rows_.end(); ++row, ++bits) {
        int apart = 0;
        // XOR leaves a 1 for each key that differs, and popcount adds them up. It reads as many
        // words from the row as the store has, so rows must be of full length.
        for (size_t w = 0; w < store.size(); ++w) apart += std::popcount(bits->second[w] ^ store[w]);
        if (apart >= bestApart || !SoundFor(milestones_[static_cast<size_t>(row->second.milestone)], store)) continue;
        best = row;
        bestApart = apart;
    }
    return best == rows_.end() ? Lookup{} : Row(best->first, best->second, false);
}

Lookup HintTable::Find(const hl::PrefStore& store) const { return Find(ProgressOf(store)); }

}  // namespace hints
