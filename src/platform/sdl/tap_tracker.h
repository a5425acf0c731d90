#pragma once
// Turns presses and releases (mouse buttons, fingers) into taps. A press that moved more
// than a few canvas units or was held too long is a drag or a long press, not a tap.
#include <cstdint>
#include <map>
#include <optional>

#include "platform/core/geometry.h"

namespace hl::sdl {

class TapTracker {
public:
    static constexpr float kMaxTravel = 12;       ///< canvas units
    static constexpr double kMaxSeconds = 0.6;

    /// A press at a canvas point (nullopt: in the letterbox, never a tap).
    void Press(int64_t pointer, std::optional<Vec2> at, double seconds);
    void Move(int64_t pointer, std::optional<Vec2> at);
    /// The tap this release completes, if it is one.
    std::optional<Vec2> Release(int64_t pointer, std::optional<Vec2> at, double seconds);

private:
    struct Press_ {
        Vec2 start;
        double seconds = 0;
        bool spoiled = false;
    };
    bool TooFar(const Press_& p, std::optional<Vec2> at) const;
    std::map<int64_t, Press_> presses_;
};

}  // namespace hl::sdl
