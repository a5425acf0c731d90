/*
 * Keeps preferences in a PrefMap and nowhere else; the base class's do-nothing Tick, Idle and
 * Flush stay in place, so the contents end with the object.
 */
#include "platform/store/pref_map.h"
#include "platform/store/pref_store.h"

namespace hl {
namespace {

class MemoryStore final : public PrefStore {
public:
    int32_t GetInt(std::string_view key, int32_t fallback) const override { return map_.Get(key, fallback); }
    // Nothing tracks unsaved changes here, so the result is dropped, Rejected included.
    void SetInt(std::string_view key, int32_t value) override { (void)map_.Set(key, value); }
    void DeleteAll() override { (void)map_.Clear(); }
    bool HasKey(std::string_view key) const override { return map_.Has(key); }

private:
    PrefMap map_;
};

}  // namespace

std::unique_ptr<PrefStore> MakeMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace hl
