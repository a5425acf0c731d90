/*
 * Does the preference map's less frequent work: checking and inserting new keys, clearing, and
 * converting to and from the sorted list that the file format uses.
 */
#include "platform/store/pref_map.h"

#include <algorithm>

namespace hl {

bool IsValidPrefKey(std::string_view key) {
    if (key.empty() || key.size() > kMaxPrefKeyLength) return false;
    return std::all_of(key.begin(), key.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

PrefMap::SetResult PrefMap::Insert(std::string_view key, int32_t value) {
    if (!IsValidPrefKey(key)) return SetResult::Rejected;
    map_.emplace(std::string(key), value);
    return SetResult::Changed;
}

bool PrefMap::Clear() {
    if (map_.empty()) return false;
    map_.clear();
    return true;
}

PrefEntries PrefMap::Entries() const {
    PrefEntries entries(map_.begin(), map_.end());
    // Hash order is arbitrary and DecodePrefs refuses keys out of order, so saving depends on this
    // sort; keys are unique, so values never decide it.
    std::sort(entries.begin(), entries.end());
    return entries;
}

void PrefMap::Assign(const PrefEntries& entries) {
    map_.clear();
    map_.reserve(entries.size());
    for (const auto& [key, value] : entries) map_.emplace(key, value);
}

}  // namespace hl
