#pragma once
// Effects: short drawn answers to what the world did (a thing flies to its place, shakes,
// rattles, shows pictures in steps, glints; a view crossfades; a panel counts presses).
// They live beside the world, never in it: no component sees them, a snapshot holds none
// of them, and the world is never busy for them. The renderer asks them how to draw each
// object; EffectWatch (effect_watch.h) starts them from what it sees the world do.
//
//     hl::Effects fx;
//     fx.Start(hl::MakeEffect(hl::EffectKind::Shake, box, world.Now(), 0.3f));
//     hl::Look look = fx.LookOf(*box, world.Now());   // box drawn shifted by look.offset
#include <vector>

#include "platform/core/game_object.h"

namespace hl {

enum class EffectKind {
    Fly,        ///< the target is drawn moving from `from` to where it is
    Shake,      ///< the target and what lies on it swing left and right, dying away
    Rattle,     ///< a quicker, smaller shake: something locked tried
    Steps,      ///< `pictures` shown one after another over the target, each an equal share of the time
    Glance,     ///< `pictures[0]` pulses once over the target
    Crossfade,  ///< the target's subtree is also drawn where it was (`shift` away), fading out
};

struct Effect {
    EffectKind kind = EffectKind::Shake;
    const GameObject* target = nullptr;  ///< compared only, never followed: the renderer meets it in its layout
    double start = 0;                    ///< world time it began
    float seconds = 0.3f;                ///< how long it runs; over at start + seconds
    Rect from;                           ///< Fly: where it sets out, canvas units
    Vec2 shift;                          ///< Crossfade: where the subtree was drawn, relative to now, canvas units
    Rect area;                           ///< Steps, Glance: where the pictures go, in the target's units from its centre
    std::vector<PictureRef> pictures;    ///< Steps, Glance
    float run = 0;                       ///< Steps: the pictures share this much of `seconds`, the last holds the rest; 0: all
};

/// An effect of `kind` on `target` from `start` for `seconds`, its other parts empty.
Effect MakeEffect(EffectKind kind, const GameObject* target, double start, float seconds);

/// A count of presses drawn on a panel as a row of pips (one per press, newest last).
struct Tally {
    const GameObject* target = nullptr;
    int count = 0;
    PictureRef pip = nullptr;
};

/// How an object is drawn while effects run on it or on an object under which it lies.
struct Look {
    Vec2 offset;               ///< canvas units added to its rect
    std::optional<Rect> from;  ///< Fly: where it set out, canvas units
    float along = 1;           ///< Fly: how far from `from`'s centre to its own it is drawn, 0..1

    /// The rect an object laid out in `rect` is drawn in: the same size (its picture stays
    /// as sharp as in its place), moved.
    Rect Place(const Rect& rect) const;
    bool Moves() const { return from || offset.x != 0 || offset.y != 0; }
};

/// A picture an effect draws over its target, after the target's subtree.
struct Decoration {
    const GameObject* target = nullptr;
    int part = 0;          ///< which drawing of the effect, stable from frame to frame
    Rect area;             ///< in the target's units from its centre (times its drawn scale)
    PictureRef picture = nullptr;
    float opacity = 1;
};

class Effects {
public:
    /// Longest effect (a step run with its held last picture), so none can hold the screen.
    static constexpr float kLongest = 5.0f;
    /// How many pips a tally draws at most: later presses push the first ones out.
    static constexpr int kMostPips = 6;

    /// Starts `e`; one of the same kind on the same target is replaced.
    void Start(Effect e);
    /// Counts one more press on `target`'s tally.
    void Count(const GameObject* target, PictureRef pip);
    /// Forgets every tally (the panels were left).
    void ClearTallies() { tallies_.clear(); }
    /// Forgets everything (a new world, or effects turned off).
    void Clear();
    /// Drops what ended by `now`.
    void Expire(double now);

    /// An effect still runs at `now`: frames must keep being drawn.
    bool Running(double now) const;
    bool Empty() const { return effects_.empty() && tallies_.empty(); }
    const std::vector<Effect>& All() const { return effects_; }
    const std::vector<Tally>& Tallies() const { return tallies_; }

    /// How `o` is drawn at `now` (shakes on it or on an object above it add up).
    Look LookOf(const GameObject& o, double now) const;
    /// What is drawn over `target` (`size` in its own units) at `now`: step and glance
    /// pictures, tally pips.
    std::vector<Decoration> DecorationsOf(const GameObject& target, Vec2 size, double now) const;
    /// The crossfade of `target`'s subtree at `now`, or nullptr.
    const Effect* CrossfadeOf(const GameObject& target, double now) const;
    /// Whether anything is drawn over `target` (a cheap test before DecorationsOf).
    bool Decorates(const GameObject& target) const;

private:
    std::vector<Effect> effects_;
    std::vector<Tally> tallies_;
};

/// How far into `e` the time `now` is, 0..1.
float Progress(const Effect& e, double now);

/// The opacity of a crossfade's old picture at `now`: 1 at its start, 0 at its end.
float FadingOpacity(const Effect& e, double now);

}  // namespace hl
