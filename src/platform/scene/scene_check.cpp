/*
 * Answers two questions about a scene: which operations its controls bind, and whether each shown
 * control can be tapped. The operation sets use the same "Type.Operation" form, so bound and
 * registered ones can be compared directly. For reach, the world is laid out once, the items that
 * take taps are picked out and measured, and the result of each is kept in a ControlReach that can
 * put its own faults into words.
 */
#include "platform/scene/scene_check.h"

#include <functional>
#include <sstream>

namespace hl {
namespace {

// An object counts as under itself, so a control passed as `within` is judged too.
bool Under(const GameObject& o, const GameObject& ancestor) {
    for (const GameObject* p = &o; p; p = p->Parent())
        if (p == &ancestor) return true;
    return false;
}

}  // namespace

std::set<std::string> BoundOperations(const std::vector<std::shared_ptr<GameObject>>& roots) {
    std::set<std::string> bound;
    std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
        for (std::string& op : OperationsOf(o)) bound.insert(std::move(op));
        for (const auto& child : o.Children()) walk(*child);
    };
    for (const auto& r : roots) walk(*r);
    return bound;
}

std::set<std::string> AllOperations(const ComponentRegistry& registry) {
    std::set<std::string> all;
    for (const ComponentType* type : registry.All())
        for (const auto& op : type->operations) all.insert(type->name + "." + op.name);
    return all;
}

// Each fault ends in "; ", and the last two characters are cut at the end. An untried control has
// only a default `tap`, so its reason is not asked for.
std::string ControlReach::Problem() const {
    std::ostringstream out;
    if (!wideEnough) out << "is " << visible.w << " x " << visible.h << " units, less than " << kMinControlSide << " across; ";
    if (!inside) out << "lies partly outside its view; ";
    if (!tried) out << "shows nothing within its view; ";
    else if (!tap.Reached()) out << "no tap reaches it: " << tap.Why() << "; ";
    std::string text = out.str();
    return text.empty() ? text : text.substr(0, text.size() - 2);
}

std::vector<ControlReach> ReachOfControls(const World& world, const GameObject* within, Rect area) {
    std::vector<ControlReach> out;
    // Taken once and passed to every ReachOf, so all controls are judged against the same layout.
    const auto layout = world.Layout();
    for (const LayoutItem& item : layout) {
        const GameObject& o = *item.object;
        if (!TakesTaps(o)) continue;
        if (within && !Under(o, *within)) continue;
        ControlReach r;
        r.object = &o;
        r.rect = item.rect;
        r.visible = item.Visible();
        r.wideEnough = r.visible.w >= kMinControlSide && r.visible.h >= kMinControlSide;
        // Uses the full rect, not the masked one: a control that overhangs the area fails even
        // where a mask hides the overhang.
        r.inside = r.rect.Left() >= area.Left() && r.rect.Right() <= area.Right() && r.rect.Bottom() >= area.Bottom() &&
                   r.rect.Top() <= area.Top();
        // A control wholly outside the area (another view of a board) is not tapped there.
        r.tried = !r.visible.Intersect(area).Empty();
        if (r.tried) r.tap = ReachOf(world, layout, item);
        out.push_back(r);
    }
    return out;
}

}  // namespace hl
