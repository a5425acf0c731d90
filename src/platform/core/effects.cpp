/*
 * Keeps timed effects and press tallies in two lists and works out from them how things are drawn
 * at a given moment. Start and Count add entries, and the queries that take a time skip effects
 * that have ended, so their answers do not depend on when Expire last ran. The motion, picture
 * choice and opacity all build on Progress, which maps world time to 0..1. Targets are matched by
 * address and never followed.
 */
#include "platform/core/effects.h"

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

constexpr float kPi = 3.14159265f;

struct Swing {
    float amplitude;  ///< canvas units at the start
    float swings;     ///< full left-right swings over the effect
};
constexpr Swing kShake{9, 3};
constexpr Swing kRattle{4, 7};

// An object counts as within itself, so a shake moves its target as well as what lies under it.
bool Within(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

bool Ended(const Effect& e, double now) { return now >= e.start + e.seconds; }

// The offset is zero at both ends, by the sine at p = 0 and by the factor (1 - p) at p = 1, so
// nothing jumps. For kShake at p = 1/12 the sine is 1 and the offset 9 * 11/12 = 8.25 units.
float SwingAt(const Swing& s, float p) { return s.amplitude * (1 - p) * std::sin(2 * kPi * s.swings * p); }

// Fast at first, settling into place.
float EaseOut(float p) { return 1 - (1 - p) * (1 - p) * (1 - p); }

// The row is centred on the panel and its size follows the smaller limit. On a 96 by 100 panel the
// side is min(22, 10) = 10, and three pips sit at x = -15, 0 and 15. Parts start at 100 to stay
// apart from the 0 and 1 of steps and glances.
Decoration Pip(const Tally& t, Vec2 size, int index, int shown) {
    float side = std::min(size.y * 0.22f, size.x / (Effects::kMostPips * 1.6f));
    float x = (static_cast<float>(index) - static_cast<float>(shown - 1) / 2) * side * 1.5f;
    return {t.target, 100 + index, {x, -size.y / 2 + side, side, side}, t.pip, 1};
}

}  // namespace

Effect MakeEffect(EffectKind kind, const GameObject* target, double start, float seconds) {
    Effect e;
    e.kind = kind;
    e.target = target;
    e.start = start;
    e.seconds = seconds;
    return e;
}

Rect Look::Place(const Rect& rect) const {
    Rect r = rect;
    if (from) {
        auto mix = [this](float a, float b) { return a + (b - a) * along; };
        r.cx = mix(from->cx, rect.cx);
        r.cy = mix(from->cy, rect.cy);
    }
    r.cx += offset.x;
    r.cy += offset.y;
    return r;
}

float Progress(const Effect& e, double now) {
    // An effect without a duration counts as complete, which also avoids dividing by zero.
    if (e.seconds <= 0) return 1;
    return Clamp01(static_cast<float>((now - e.start) / e.seconds));
}

float FadingOpacity(const Effect& e, double now) { return 1 - Progress(e, now); }

void Effects::Start(Effect e) {
    e.seconds = std::min(e.seconds, kLongest);
    // Replacing restarts the motion; two shakes kept on one target would add up in LookOf. A shake
    // and a rattle differ in kind, so both may run.
    std::erase_if(effects_, [&e](const Effect& o) { return o.kind == e.kind && o.target == e.target; });
    effects_.push_back(std::move(e));
}

void Effects::Count(const GameObject* target, PictureRef pip) {
    auto it = std::find_if(tallies_.begin(), tallies_.end(), [target](const Tally& t) { return t.target == target; });
    // The picture given with the first press stays for the whole tally; later calls only raise the
    // count.
    if (it == tallies_.end()) it = tallies_.insert(tallies_.end(), Tally{target, 0, pip});
    ++it->count;
}

void Effects::Clear() {
    effects_.clear();
    tallies_.clear();
}

void Effects::Expire(double now) {
    std::erase_if(effects_, [now](const Effect& e) { return Ended(e, now); });
}

bool Effects::Running(double now) const {
    return std::any_of(effects_.begin(), effects_.end(), [now](const Effect& e) { return !Ended(e, now); });
}

Look Effects::LookOf(const GameObject& o, double now) const {
    Look look;
    for (const Effect& e : effects_) {
        if (Ended(e, now)) continue;
        const float p = Progress(e, now);
        if (e.kind == EffectKind::Fly && e.target == &o) {
            look.from = e.from;
            look.along = EaseOut(p);
        }
        if (e.kind != EffectKind::Shake && e.kind != EffectKind::Rattle) continue;
        if (!Within(&o, e.target)) continue;
        look.offset.x += SwingAt(e.kind == EffectKind::Shake ? kShake : kRattle, p);
    }
    return look;
}

bool Effects::Decorates(const GameObject& target) const {
    auto over = [&target](const auto& e) {
        return e.target == &target;
    };
    return std::any_of(effects_.begin(), effects_.end(),
                       [&](const Effect& e) { return over(e) && (e.kind == EffectKind::Steps || e.kind == EffectKind::Glance); }) ||
           std::any_of(tallies_.begin(), tallies_.end(), over);
}

std::vector<Decoration> Effects::DecorationsOf(const GameObject& target, Vec2 size, double now) const {
    std::vector<Decoration> out;
    for (const Effect& e : effects_) {
        if (e.target != &target || Ended(e, now) || e.pictures.empty()) continue;
        if (e.kind == EffectKind::Steps) {
            auto n = static_cast<float>(e.pictures.size());
            // With run 0.24 and seconds 1, p reaches 1 after 0.24 and the last picture stays for
            // the rest.
            const float p = e.run > 0 && e.run < e.seconds ? Clamp01(static_cast<float>((now - e.start) / e.run)) : Progress(e, now);
            // At p = 1 the floor gives n, one past the end, hence the limit: three pictures give
            // index 1 at p = 0.5 and 2 at p = 1.
            auto i = static_cast<size_t>(std::min(n - 1, std::floor(p * n)));
            out.push_back({&target, 0, e.area, e.pictures[i], 1});
        } else if (e.kind == EffectKind::Glance) {
            // Half a sine wave: clear at the start, full halfway, clear again at the end.
            out.push_back({&target, 1, e.area, e.pictures[0], std::sin(kPi * Progress(e, now))});
        }
    }
    for (const Tally& t : tallies_) {
        if (t.target != &target || !t.pip) continue;
        const int shown = std::min(t.count, kMostPips);
        for (int i = 0; i < shown; ++i) out.push_back(Pip(t, size, i, shown));
    }
    return out;
}

const Effect* Effects::CrossfadeOf(const GameObject& target, double now) const {
    for (const Effect& e : effects_)
        if (e.kind == EffectKind::Crossfade && e.target == &target && !Ended(e, now)) return &e;
    return nullptr;
}

}  // namespace hl
