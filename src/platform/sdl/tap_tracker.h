#pragma once
// Turns presses and releases (mouse buttons, fingers) into taps. A press released near
// where it began is a tap however long it was held, so slow tappers lose nothing; one
// that travelled more than a few canvas units on the way is a drag.
#include <cstdint>
#include <map>
#include <optional>

#include "platform/core/geometry.h"

namespace hl::sdl {

class TapTracker {
public:
    static constexpr float kMaxTravel = 12;  ///< canvas units

    /// A press at a canvas point (nullopt: in the letterbox, never a tap).
    void Press(int64_t pointer, std::optional<Vec2> at);
    void Move(int64_t pointer, std::optional<Vec2> at);
    /// The tap this release completes, if it is one: at the point pressed.
    std::optional<Vec2> Release(int64_t pointer, std::optional<Vec2> at);

private:
    struct Press_ {
        Vec2 start;
        bool spoiled = false;  ///< it went too far at some moment: a drag, even if it came back
    };
    bool TooFar(const Press_& p, std::optional<Vec2> at) const;
    std::map<int64_t, Press_> presses_;
};

}  // namespace hl::sdl
