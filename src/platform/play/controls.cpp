/*
 * Turns the engine's rule of reach into tap points: the listing tests its candidates against one
 * shared layout, while aiming at a single object gives a point or a reason.
 */
#include "platform/play/controls.h"

#include <map>

#include "platform/core/reach.h"

namespace hl::play {
std::vector<Control> ReachableControls(const World& world, const std::function<bool(const GameObject&)>& among) {
    std::vector<Control> out;
    std::map<std::string, int> seen;
    const auto layout = world.Layout();
    for (const LayoutItem& item : layout) {
        const GameObject& o = *item.object;
        if (!TakesTaps(o) || (among && !among(o))) continue;
        Reach reach = ReachOf(world, layout, item);
        if (!reach.Reached()) continue;
        std::string id = o.Path();
        // Only controls that passed the tests are counted, so a "#2" becomes the plain id while
        // its twin is covered.
        if (int n = ++seen[id]; n > 1) id += "#" + std::to_string(n);
        out.push_back({id, &o, reach.point, TouchArea(item), OperationsOf(o)});
    }
    return out;
}

std::string AimAt(const World& world, const GameObject& target, Vec2& point) {
    Reach reach = ReachOf(world, target);
    if (reach.Reached()) point = reach.point;
    return reach.Why();
}

}  // namespace hl::play
