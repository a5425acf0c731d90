#pragma once
// The game's preference keys, for realistic store tests and benchmarks: the 100 keys
// MoveManager and ItemManager write on every frame tick, in their order.
#include <string>
#include <vector>

#include "progress/progress_keys.h"

namespace hl::store_test {

inline std::vector<std::string> GameFrameKeys() {
    std::vector<std::string> keys;
    for (const auto& k : progress::MoveKeys()) keys.emplace_back(k.key);
    for (const auto& k : progress::ItemWriteKeys()) keys.emplace_back(k.key);
    return keys;  // 29 + 71 = 100
}

/// The title scene's key, the 101st.
inline const std::string kTitleKey{progress::kTitleKey.key};

}  // namespace hl::store_test
