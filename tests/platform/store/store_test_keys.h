#pragma once
// The game's preference keys, for realistic store tests and benchmarks:
// the 100 keys MoveManager and ItemManager write on every frame tick, in their order.
#include <string>
#include <vector>

namespace hl::store_test {

inline std::vector<std::string> GameFrameKeys() {
    std::vector<std::string> keys;
    for (int i = 1; i <= 25; ++i) keys.push_back("KEY_T" + std::to_string(i) + "OPEN");
    for (const char* k : {"KEY_KAKURE", "KEY_UE", "KEY_SOTO", "KEY_HANDLE"}) keys.emplace_back(k);
    for (int i = 1; i <= 30; ++i) keys.push_back("KEY_HAVEITEM" + std::to_string(i));
    for (const char* k : {"KEY_TANAOPEN", "KEY_TANAOPEN2", "KEY_KEY", "KEY_KEY2", "KEY_FIRE", "KEY_FIRE2",
                          "KEY_WATER", "KEY_WATER2", "KEY_YOGORE", "KEY_TOTTE", "KEY_TOTTE2", "KEY_CANDLE", "KEY_TAMA"})
        keys.emplace_back(k);
    for (int i = 2; i <= 15; ++i) keys.push_back("KEY_TAMA" + std::to_string(i));
    for (const char* k : {"KEY_PANEL1A", "KEY_PANEL1B", "KEY_PANEL1C", "KEY_PANEL2A", "KEY_PANEL2B", "KEY_PANEL2C",
                          "KEY_RAKUGAKI", "KEY_NEZI", "KEY_NEZI2", "KEY_WINE", "KEY_PENTI", "KEY_KAMI", "KEY_ORB",
                          "KEY_KORI"})
        keys.emplace_back(k);
    return keys;  // 29 + 71 = 100
}

/// The title scene's key, the 101st.
inline constexpr const char* kTitleKey = "KEY_DATE2";

}  // namespace hl::store_test
