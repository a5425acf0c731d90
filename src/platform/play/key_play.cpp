/*
 * Moves a focus through the reachable controls and queues taps at their points; running the frame
 * that handles them is left to the caller. The focus is kept as an id and looked up again at each
 * use, so a control that has gone leaves no stale pointer behind.
 */
#include "platform/play/key_play.h"

#include <algorithm>
#include <iterator>

#include "platform/core/back_key.h"
#include "platform/core/reach.h"

namespace hl::play {
namespace {

// Canvas y grows upwards, so Top is the larger number; a centre exactly on either edge still
// counts.
bool InRow(const Control& leader, const Control& c) {
    return c.area.cy <= leader.area.Top() && c.area.cy >= leader.area.Bottom();
}

}  // namespace

std::vector<Control> InReadingOrder(std::vector<Control> controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control& a, const Control& b) { return a.area.Top() > b.area.Top(); });
    std::vector<Control> out;
    for (auto row = controls.begin(); row != controls.end();) {
        // Gathers the leader's row right behind it and leaves the others in top-down order, so the
        // next leader is again the highest left. With a leader from 100 down to 60, a centre at 80
        // joins and one at 50 waits.
        auto end = std::stable_partition(row + 1, controls.end(), [&](const Control& c) { return InRow(*row, c); });
        std::stable_sort(row, end, [](const Control& a, const Control& b) { return a.area.Left() < b.area.Left(); });
        std::move(row, end, std::back_inserter(out));
        row = end;
    }
    return out;
}

void KeyPlay::Press(World& world, PlayKey key) {
    switch (key) {
        case PlayKey::Next: Move(world, 1); break;
        case PlayKey::Previous: Move(world, -1); break;
        case PlayKey::Press:
            if (auto c = Focused(world)) world.QueueTap(c->point);
            break;
        case PlayKey::Back: PressBackKey(world); break;
    }
}

bool KeyPlay::Number(World& world, int n) {
    // Key 1 gives index 0, key 9 gives 8, and both 0 and 10 give 9.
    const size_t index = static_cast<size_t>(n == 0 ? 9 : n - 1);
    if (n < 0 || n > 10 || index >= numbers_.size()) return false;
    const GameObject* o = world.Find(numbers_[index]);
    if (!o) return false;
    Reach reach = ReachOf(world, *o);
    if (!reach.Reached()) return false;
    world.QueueTap(reach.point);
    return true;
}

std::optional<Control> KeyPlay::Focused(const World& world) const {
    if (focus_.empty()) return std::nullopt;
    for (Control& c : ReachableControls(world))
        if (c.id == focus_) return std::move(c);
    return std::nullopt;
}

void KeyPlay::Move(const World& world, int step) {
    const std::vector<Control> order = InReadingOrder(ReachableControls(world));
    if (order.empty()) {
        focus_.clear();
        return;
    }
    const auto n = static_cast<long>(order.size());
    auto at = std::find_if(order.begin(), order.end(), [&](const Control& c) { return c.id == focus_; });
    // Adding n keeps the remainder from going negative: with 4 controls, a step back from the
    // first gives (0 - 1 + 4) % 4 = 3, the last.
    long next = at == order.end() ? (step > 0 ? 0 : n - 1) : ((at - order.begin()) + step + n) % n;
    focus_ = order[static_cast<size_t>(next)].id;
}

}  // namespace hl::play
