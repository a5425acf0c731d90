/*
 * Measures frames on the steady clock: after a 3 s gap the default cap returns 0.1, and the rest
 * is dropped.
 */
#include "platform/core/clock.h"

#include <algorithm>

namespace hl {

double RealClock::NextFrameSeconds() {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 1.0 / 60.0;
    }
    double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::clamp(seconds, 0.0, maxFrame_);
}

}  // namespace hl
