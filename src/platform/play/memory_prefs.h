#pragma once
// A memory store whose whole contents can be read and put back, so a snapshot holds it.
#include "platform/store/pref_map.h"
#include "platform/store/pref_store.h"

namespace hl::play {

class MemoryPrefs final : public PrefStore {
public:
    int32_t GetInt(std::string_view key, int32_t fallback) const override { return map_.Get(key, fallback); }
    void SetInt(std::string_view key, int32_t value) override { (void)map_.Set(key, value); }
    void DeleteAll() override { (void)map_.Clear(); }
    bool HasKey(std::string_view key) const override { return map_.Has(key); }

    /// Every key and value, in key order.
    PrefEntries Entries() const { return map_.Entries(); }
    /// Replaces the contents.
    void Assign(const PrefEntries& entries) { map_.Assign(entries); }

private:
    PrefMap map_;
};

}  // namespace hl::play
