#pragma once
// Small value types shared by the engine: canvas positions, colours and rectangles.
// Canvas units: origin at the centre of the screen, x to the right, y up.
#include <algorithm>

namespace hl {

struct Vec2 {
    float x = 0, y = 0;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

/// Linear RGBA in 0..1. Opacity outside 0..1 is kept as written and clamped only when drawn.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

/// An axis-aligned rectangle in canvas units, given by its centre and full size.
struct Rect {
    float cx = 0, cy = 0, w = 0, h = 0;

    float Left() const { return cx - w / 2; }
    float Right() const { return cx + w / 2; }
    float Bottom() const { return cy - h / 2; }
    float Top() const { return cy + h / 2; }
    bool Contains(Vec2 p) const { return p.x >= Left() && p.x <= Right() && p.y >= Bottom() && p.y <= Top(); }
    bool Empty() const { return w <= 0 || h <= 0; }

    static Rect FromEdges(float left, float bottom, float right, float top) {
        return {(left + right) / 2, (bottom + top) / 2, std::max(0.f, right - left), std::max(0.f, top - bottom)};
    }
    Rect Intersect(const Rect& o) const {
        return FromEdges(std::max(Left(), o.Left()), std::max(Bottom(), o.Bottom()), std::min(Right(), o.Right()),
                         std::min(Top(), o.Top()));
    }
};

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

}  // namespace hl
