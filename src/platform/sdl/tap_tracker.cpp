/*
 * Keeps one open press per pointer, so several fingers are judged independently: Press starts it,
 * Move can only spoil it, and Release removes it and decides.
 */
#include "platform/sdl/tap_tracker.h"

#include <cmath>

namespace hl::sdl {

bool TapTracker::TooFar(const Press_& p, std::optional<Vec2> at) const {
    // Leaving the canvas counts as too far; a distance of exactly 12 is still a tap.
    return !at || std::hypot(at->x - p.start.x, at->y - p.start.y) > kMaxTravel;
}

void TapTracker::Press(int64_t pointer, std::optional<Vec2> at) {
    if (!at) {
        presses_.erase(pointer);
        return;
    }
    presses_[pointer] = {*at, false};
}

void TapTracker::Move(int64_t pointer, std::optional<Vec2> at) {
    auto it = presses_.find(pointer);
    if (it != presses_.end() && TooFar(it->second, at)) it->second.spoiled = true;
}

std::optional<Vec2> TapTracker::Release(int64_t pointer, std::optional<Vec2> at) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return std::nullopt;
    Press_ p = it->second;
    presses_.erase(it);
    if (p.spoiled || TooFar(p, at)) return std::nullopt;
    return p.start;
}

}  // namespace hl::sdl
