#pragma once
// Sequence panels keep their progress in the shared code: a press moves it by a table of
// (key, code before, code after) rows, the first matching row applying.
#include <cstdint>
#include <span>

namespace locks {

inline constexpr int32_t kAny = -1;  ///< a row's key or code that matches every value

struct CodeRule {
    int32_t key;     ///< the key pressed, from 1, or kAny
    int32_t before;  ///< the code before the press, or kAny
    int32_t after;   ///< the code the press leaves
};

/// The code after pressing `key` with `code` standing; unchanged when no row matches.
inline int32_t NextCode(std::span<const CodeRule> rules, int32_t key, int32_t code) {
    for (const CodeRule& r : rules)
        if ((r.key == kAny || r.key == key) && (r.before == kAny || r.before == code)) return r.after;
    return code;
}

}  // namespace locks
