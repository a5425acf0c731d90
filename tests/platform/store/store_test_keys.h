#pragma once
// The game's preference keys, for realistic store tests and benchmarks: the 100 keys
// MoveManager and ItemManager write on every frame tick, in their order.
#include <string>
#include <vector>

#include "game/inventory/item_keys.h"
#include "game/navigation/move_keys.h"
#include "title/title_key.h"

namespace hl::store_test {

inline std::vector<std::string> GameFrameKeys() {
    std::vector<std::string> keys;
    for (const auto& k : ::MoveKeys()) keys.emplace_back(k.key);
    for (const auto& k : ::ItemWriteKeys()) keys.emplace_back(k.key);
    return keys;  // 29 + 71 = 100
}

/// The title scene's key, the 101st.
inline const std::string kTitleKey{::kTitleKey.key};

}  // namespace hl::store_test
