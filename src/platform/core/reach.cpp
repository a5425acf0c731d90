#include "platform/core/reach.h"

namespace hl {
namespace {

constexpr int kGrid = 5;  ///< the grid tried when the centre is covered: kGrid x kGrid points
const Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};

bool Meets(const World& world, const std::vector<LayoutItem>& layout, const GameObject& o, Vec2 p) {
    return world.HitTest(p, layout).object == &o;
}

// Point `i` of the grid over `area`: the middle of its cell, row by row from bottom left.
Vec2 GridPoint(const Rect& area, int i) {
    return {area.Left() + area.w * (static_cast<float>(i % kGrid) + 0.5f) / kGrid,
            area.Bottom() + area.h * (static_cast<float>(i / kGrid) + 0.5f) / kGrid};
}

Reach Missed(Miss why, const GameObject* takenBy = nullptr) { return {why, {}, takenBy}; }

Reach At(Vec2 p) { return {Miss::None, p, nullptr}; }

// Why a tap does not reach the object: what met the centre of its touch area instead.
Reach Covered(const HitResult& centre) {
    if (centre.byOverlay) return Missed(Miss::Overlay);
    return centre.object ? Missed(Miss::Taken, centre.object) : Missed(Miss::NoTaps);
}

}  // namespace

std::string Reach::Why() const {
    switch (miss) {
        case Miss::None: return "";
        case Miss::Hidden: return "it is hidden";
        case Miss::OffScreen: return "it is not on screen";
        case Miss::NoTaps: return "it does not take taps";
        case Miss::Overlay: return "taken by an overlay";
        case Miss::Taken: return "taken by " + takenBy->Name();
    }
    return "";
}

bool TakesTaps(const GameObject& o) { return o.control && o.control->enabled && !o.control->bindings.empty(); }

Rect TouchArea(const LayoutItem& item) { return item.Visible().Intersect(kCanvas); }

Reach ReachOf(const World& world, const std::vector<LayoutItem>& layout, const LayoutItem& item) {
    const GameObject& o = *item.object;
    const Rect area = TouchArea(item);
    if (area.Empty()) return Missed(Miss::OffScreen);
    const HitResult centre = world.HitTest({area.cx, area.cy}, layout);
    if (centre.object == &o) return At({area.cx, area.cy});
    for (int i = 0; i < kGrid * kGrid; ++i)
        if (Vec2 p = GridPoint(area, i); Meets(world, layout, o, p)) return At(p);
    return Covered(centre);
}

Reach ReachOf(const World& world, const GameObject& object) {
    if (!object.IsShown()) return Missed(Miss::Hidden);
    const auto layout = world.Layout();
    for (const LayoutItem& item : layout)
        if (item.object == &object) return ReachOf(world, layout, item);
    return Missed(Miss::OffScreen);  // shown, but under a mask that shows nothing
}

}  // namespace hl
