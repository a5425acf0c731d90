/*
 * Finds which parts of the target must be drawn again by comparing two frames' op lists. Changes
 * pairs ops by owner and part and adds the bounds of what appeared, vanished or differs to a
 * DirtyRegion, which keeps its rects apart by merging those that touch. RedrawArea then widens
 * that region until no scaled picture is cut at its sides. Bounds round outwards and Covers
 * inwards, so neither promises too much about a partly covered pixel.
 */
#include "platform/sdl/draw_ops.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace hl::sdl {
namespace {

// Beyond this many rects one bounding rect is redrawn: fewer passes over the list.
constexpr size_t kMostRects = 12;

// A miss gives an all-zero rect whatever SDL left in `r`, so callers need only test the size.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_IntersectRect(&a, &b, &r) == SDL_FALSE) return {0, 0, 0, 0};
    return r;
}

// Shared edges count: a rect ending at x = 10 touches one starting at x = 10, so neighbours merge
// too.
bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// `r` grown sideways over each op it meets that does not cut cleanly.
SDL_Rect OverScaled(SDL_Rect r, const std::vector<DrawOp>& ops) {
    // One pass in list order: an op already passed may meet `r` after a later op widened it, which
    // is why RedrawArea repeats the call.
    for (const DrawOp& op : ops) {
        const SDL_Rect b = op.Bounds();
        if (op.CutsCleanly() || Intersection(b, r).w <= 0) continue;
        const int x0 = std::min(r.x, b.x), x1 = std::max(r.x + r.w, b.x + b.w);
        r.x = x0;
        r.w = x1 - x0;
    }
    return r;
}

}  // namespace

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect DrawOp::Bounds() const {
    // With dst.x = 10.2 and dst.w = 5.5 this spans pixels 10 to 16, six wide; Covers gives 11 to
    // 15, four wide.
    int x0 = static_cast<int>(std::floor(dst.x)), y0 = static_cast<int>(std::floor(dst.y));
    int x1 = static_cast<int>(std::ceil(dst.x + dst.w)), y1 = static_cast<int>(std::ceil(dst.y + dst.h));
    return Intersection({x0, y0, x1 - x0, y1 - y0}, clip);
}

std::vector<SDL_Rect> DrawOp::Covers() const {
    // Only whole pixels inside dst are surely covered.
    int x0 = static_cast<int>(std::ceil(dst.x)), y0 = static_cast<int>(std::ceil(dst.y));
    int x1 = static_cast<int>(std::floor(dst.x + dst.w)), y1 = static_cast<int>(std::floor(dst.y + dst.h));
    // A dst within one pixel column (x 10.2, w 0.5) gives x0 = 11 and x1 = 10, hence the floor of
    // 0 on the size.
    SDL_Rect inner = Intersection({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}, clip);
    if (kind == Kind::Fill || (kind == Kind::Picture && opaque)) return {inner};
    std::vector<SDL_Rect> out;
    // Part rects are offset from x0, y0, which equal dst's corner because an exact dst lies on
    // whole pixels.
    if (kind == Kind::Picture && exact && parts)
        for (const PicturePart& p : *parts)
            if (p.opaque) out.push_back(Intersection({x0 + p.rect.x, y0 + p.rect.y, p.rect.w, p.rect.h}, clip));
    return out;
}

// Owner and part are not compared, as Changes has already paired the ops by them.
bool DrawOp::SameAs(const DrawOp& o) const {
    return kind == o.kind && texture == o.texture && content == o.content && dst.x == o.dst.x && dst.y == o.dst.y &&
           dst.w == o.dst.w && dst.h == o.dst.h && clip == o.clip && color.r == o.color.r && color.g == o.color.g &&
           color.b == o.color.b && color.a == o.color.a && exact == o.exact;
}

void DirtyRegion::Add(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    SDL_Rect grown = r;
    // Swallow every rect it meets; the union may meet others in turn.
    for (bool merged = true; merged;) {
        merged = false;
        // The scan restarts after each merge because the larger rect may now touch one it passed
        // before. Each merge removes a stored rect, so the loop ends, and no two stored rects
        // touch afterwards.
        for (size_t i = 0; i < rects_.size(); ++i)
            if (Touch(rects_[i], grown)) {
                grown = Union(grown, rects_[i]);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
    }
    rects_.push_back(grown);
    if (rects_.size() > kMostRects) {
        SDL_Rect all = rects_[0];
        for (const SDL_Rect& x : rects_) all = Union(all, x);
        rects_ = {all};
    }
}

bool DrawOp::CutsCleanly() const { return kind != Kind::Picture || exact; }

DirtyRegion RedrawArea(const DirtyRegion& changed, const std::vector<DrawOp>& ops) {
    DirtyRegion area = changed;
    // A grown rect may meet, or merge into one that meets, another scaled op.
    for (bool grew = true; grew;) {
        grew = false;
        DirtyRegion next;
        for (const SDL_Rect& r : area.Rects()) {
            const SDL_Rect wide = OverScaled(r, ops);
            grew = grew || !(wide == r);
            next.Add(wide);
        }
        area = next;
    }
    return area;
}

DirtyRegion Changes(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now, const SDL_Rect& whole) {
    std::map<std::pair<const void*, int>, size_t> old;
    // If a key occurs twice, the later index wins and the earlier op stays unmatched, so its
    // bounds are redrawn.
    for (size_t i = 0; i < before.size(); ++i) old[{before[i].owner, before[i].part}] = i;
    DirtyRegion dirty;
    std::vector<bool> matched(before.size(), false);
    size_t lastOld = 0;
    bool firstMatch = true;
    for (const DrawOp& op : now) {
        auto it = old.find({op.owner, op.part});
        if (it == old.end()) {
            dirty.Add(op.Bounds());
            continue;
        }
        size_t i = it->second;
        // Both draw it, but in another order against the rest: what overlaps is unknown.
        if (!firstMatch && i < lastOld) {
            DirtyRegion all;
            all.Add(whole);
            return all;
        }
        firstMatch = false;
        // Old indices must not fall: from A, B, C to A, C gives 0, 2 and passes, while A, C, B
        // gives 0, 2, 1 and redraws everything.
        lastOld = i;
        matched[i] = true;
        if (!op.SameAs(before[i])) {
            // The old place needs redrawing as well, or a moved op would leave its former image
            // behind.
            dirty.Add(before[i].Bounds());
            dirty.Add(op.Bounds());
        }
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!matched[i]) dirty.Add(before[i].Bounds());
    return dirty;
}

}  // namespace hl::sdl
