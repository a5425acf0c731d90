#pragma once
// Order locks (the candles, lamp panel 2): how far the lit elements follow the order.
#include <cstdint>
#include <span>
#include <vector>

namespace locks {

/// The number of elements lit from the start of `order` without a gap, or -1 when an
/// element outside that run is lit too. `lit` holds 0 (out) or non-zero per element.
inline int LitPrefix(const std::vector<int32_t>& lit, std::span<const int> order) {
    size_t run = 0;
    while (run < order.size() && lit[static_cast<size_t>(order[run])] != 0) ++run;
    for (size_t i = run; i < order.size(); ++i)
        if (lit[static_cast<size_t>(order[i])] != 0) return -1;
    return static_cast<int>(run);
}

}  // namespace locks
