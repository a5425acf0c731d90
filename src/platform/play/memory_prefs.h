#pragma once
// A memory store whose whole contents can be read and put back, so a snapshot holds it.
#include "platform/store/pref_map.h"
#include "platform/store/pref_store.h"

namespace hl::play {

class MemoryPrefs final : public PrefStore {
public:
    int32_t GetInt(std::string_view key, int32_t fallback) const override { return map_.Get(key, fallback); }
    void SetInt(std::string_view key, int32_t value) override {
        if (map_.Set(key, value) != PrefMap::SetResult::Unchanged) ++changes_;
    }
    void DeleteAll() override {
        if (map_.Clear()) ++changes_;
    }
    bool HasKey(std::string_view key) const override { return map_.Has(key); }
    /// Removes the keys `drop` is true of.
    void EraseIf(const std::function<bool(std::string_view)>& drop) {
        if (map_.EraseIf(drop)) ++changes_;
    }

    /// Every key and value, in key order.
    PrefEntries Entries() const { return map_.Entries(); }
    /// Replaces the contents.
    void Assign(const PrefEntries& entries) {
        map_.Assign(entries);
        ++changes_;
    }
    /// Counts the changes so far (any number that differs means another store).
    uint64_t Changes() const { return changes_; }

private:
    PrefMap map_;
    uint64_t changes_ = 0;
};

}  // namespace hl::play
