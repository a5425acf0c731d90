/*
 * Finds where a tap runs a control by asking the world's own hit test, not by judging from
 * rectangles alone. ReachableControls walks one layout and searches each candidate's visible area
 * for a winning point; AimAt tests a single centre and puts a refusal into words. Each lays out
 * once and reuses that layout for its hit tests, so the world must not change during a call.
 */
#include "platform/play/controls.h"

#include <map>

#include "platform/core/layout.h"

namespace hl::play {

Rect VisibleCanvas() { return {0, 0, kCanvasWidth, kCanvasHeight}; }

namespace {

// Both conditions count: an object can take the tap without running a control.
bool Wins(const World& world, const std::vector<LayoutItem>& layout, const GameObject& o, Vec2 p) {
    HitResult hit = world.HitTest(p, layout);
    return hit.object == &o && hit.ranControl;
}

std::vector<std::string> Operations(const GameObject& o) {
    std::vector<std::string> out;
    for (const auto& b : o.control->bindings)
        if (auto c = b.target.lock()) out.push_back(c->Type().name + "." + c->Type().operations[static_cast<size_t>(b.operation)].name);
    return out;
}

}  // namespace

std::vector<Control> ReachableControls(const World& world, const std::function<bool(const GameObject&)>& among) {
    constexpr int kGrid = 5;
    std::vector<Control> out;
    std::map<std::string, int> seen;
    const auto layout = world.Layout();
    const Rect canvas = VisibleCanvas();
    for (const LayoutItem& item : layout) {
        const GameObject& o = *item.object;
        if (!o.control || !o.control->enabled || o.control->bindings.empty()) continue;
        if (among && !among(o)) continue;
        Rect area = item.Visible().Intersect(canvas);
        if (area.Empty()) continue;
        std::optional<Vec2> point;
        if (Wins(world, layout, o, {area.cx, area.cy})) point = Vec2{area.cx, area.cy};
        for (int i = 0; !point && i < kGrid * kGrid; ++i) {
            // Cell centres, row by row from Bottom(): i = 7 is column 2, row 1, so with Left() 100
            // and w 50, x is 100 + 50 * 2.5 / 5 = 125.
            Vec2 p{area.Left() + area.w * (static_cast<float>(i % kGrid) + 0.5f) / kGrid,
                   area.Bottom() + area.h * (static_cast<float>(i / kGrid) + 0.5f) / kGrid};
            if (Wins(world, layout, o, p)) point = p;
        }
        if (!point) continue;
        std::string id = o.Path();
        // Controls without a winning point were skipped above, so an unreachable twin takes no
        // number.
        if (int n = ++seen[id]; n > 1) id += "#" + std::to_string(n);
        out.push_back({id, &o, *point, Operations(o)});
    }
    return out;
}

std::string AimAt(const World& world, const GameObject& target, Vec2& point) {
    if (!target.IsShown()) return "it is hidden";
    Rect spot;
    const auto layout = world.Layout();
    for (const auto& item : layout)
        if (item.object == &target) spot = item.Visible().Intersect(VisibleCanvas());
    if (spot.Empty()) return "it is not on screen";
    // Only the centre is tried, and ranControl is not looked at: meeting the target is enough
    // here.
    HitResult hit = world.HitTest({spot.cx, spot.cy}, layout);
    if (hit.byOverlay) return "taken by an overlay";
    if (!hit.object) return "it does not take taps";
    if (hit.object != &target) return "taken by " + hit.object->Name();
    point = {spot.cx, spot.cy};
    return "";
}

}  // namespace hl::play
