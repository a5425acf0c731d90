#pragma once
// The in-memory map both stores share: string keys, 32-bit values. Lookups take a
// string_view and never allocate; only inserting a new key allocates.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hl {

/// Longest key a store accepts. The game's keys are under 20 characters.
inline constexpr std::size_t kMaxPrefKeyLength = 128;

/// Whether `key` can be stored and saved: 1 to kMaxPrefKeyLength printable ASCII
/// characters (0x21 to 0x7E), so no whitespace, no control or non-ASCII bytes.
bool IsValidPrefKey(std::string_view key);

/// One key and its value, as saved.
using PrefEntry = std::pair<std::string, int32_t>;
/// Entries in key order (byte order), as the file holds them.
using PrefEntries = std::vector<PrefEntry>;

class PrefMap {
public:
    /// What a Set did.
    enum class SetResult { Unchanged, Changed, Rejected };

    int32_t Get(std::string_view key, int32_t fallback) const {
        auto it = map_.find(key);
        return it == map_.end() ? fallback : it->second;
    }
    bool Has(std::string_view key) const { return map_.find(key) != map_.end(); }

    /// Sets `key`; an existing key costs one hash lookup and no allocation. A key that
    /// IsValidPrefKey refuses is not stored (Rejected).
    SetResult Set(std::string_view key, int32_t value) {
        auto it = map_.find(key);
        if (it == map_.end()) return Insert(key, value);
        if (it->second == value) return SetResult::Unchanged;
        it->second = value;
        return SetResult::Changed;
    }

    /// Removes every key; returns whether there was any.
    bool Clear();
    /// Removes the keys `drop` is true of; returns whether there was any.
    bool EraseIf(const std::function<bool(std::string_view)>& drop) {
        return std::erase_if(map_, [&](const auto& entry) { return drop(entry.first); }) > 0;
    }
    std::size_t Size() const { return map_.size(); }
    /// All entries, sorted by key.
    PrefEntries Entries() const;
    /// Replaces the contents (entries come from a decoded file, so keys are valid).
    void Assign(const PrefEntries& entries);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    SetResult Insert(std::string_view key, int32_t value);

    std::unordered_map<std::string, int32_t, Hash, std::equal_to<>> map_;
};

}  // namespace hl
