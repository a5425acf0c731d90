/*
 * Flattens the object tree into a list of canvas rects, parents first, carrying position, scale
 * and clip down the recursion. An inactive object ends its branch.
 */
#include "platform/core/layout.h"

namespace hl {
namespace {

void Walk(const GameObject& o, Vec2 parentPos, float parentScale, const std::optional<Rect>& clip,
          std::vector<LayoutItem>& out) {
    if (!o.ActiveSelf()) return;
    Vec3 local = o.LocalPosition();
    // The offset uses the parent's scale, not the object's own: under a parent at x 10 with scale
    // 2, local x 5 lands at 20.
    Vec2 pos{parentPos.x + local.x * parentScale, parentPos.y + local.y * parentScale};
    float scale = parentScale * o.scale;
    LayoutItem item;
    item.object = &o;
    item.scale = scale;
    item.clip = clip;
    if (auto size = ObjectSize(o)) item.rect = {pos.x, pos.y, size->x * scale, size->y * scale};
    else item.rect = {pos.x, pos.y, 0, 0};
    out.push_back(item);
    std::optional<Rect> childClip = clip;
    if (o.clipsChildren) {
        // The mask applies to children only; the item keeps the clip from above. A masking object
        // without a size has an empty rect, which hides its children.
        childClip = clip ? clip->Intersect(item.rect) : item.rect;
        if (childClip->Empty()) return;  // nothing below a closed mask can be seen or tapped
    }
    for (const auto& c : o.Children()) Walk(*c, pos, scale, childClip, out);
}

}  // namespace

std::optional<Vec2> ObjectSize(const GameObject& o) {
    if (o.size) return o.size;
    if (o.image && o.image->picture) return Vec2{o.image->picture->width, o.image->picture->height};
    return std::nullopt;
}

std::vector<LayoutItem> LayOut(const std::vector<std::shared_ptr<GameObject>>& roots) {
    std::vector<LayoutItem> out;
    out.reserve(256);
    for (const auto& r : roots) Walk(*r, {0, 0}, 1, std::nullopt, out);
    return out;
}

}  // namespace hl
