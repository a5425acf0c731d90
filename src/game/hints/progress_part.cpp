/*
 * Joins the move and item keys into one list and writes a store as a string of '0' and '1' in that
 * order.
 */
#include "game/hints/progress_part.h"

#include <vector>

#include "game/inventory/item_keys.h"
#include "game/navigation/move_keys.h"

namespace hints {
namespace {

template <class Keys>
void AddKeys(std::vector<std::string_view>& out, Keys keys) {
    for (const auto& k : keys) out.push_back(k.key);
}

std::vector<std::string_view> MakeKeys() {
    std::vector<std::string_view> keys;
    // This order fixes each key's index, which table rows and KeyChange::key rely on.
    AddKeys(keys, MoveKeys());
    AddKeys(keys, ItemReadKeys());
    return keys;
}

}  // namespace

std::span<const std::string_view> ProgressKeys() {
    // Built on the first call and kept, so returned spans stay valid.
    static const std::vector<std::string_view> keys = MakeKeys();
    return keys;
}

std::string ProgressOf(const hl::PrefStore& store) {
    std::string part;
    part.reserve(ProgressKeys().size());
    for (std::string_view key : ProgressKeys()) part += store.GetInt(key, 0) == 1 ? '1' : '0';
    return part;
}

}  // namespace hints
