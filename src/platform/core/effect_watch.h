#pragma once
// Starts effects (effects.h) from what a world does between two frames, by a game's rules:
// a picture arriving in a slot flies there from what the last tap met; a board moving
// crossfades the window; an object coming into sight plays its steps; a tap that ran a
// control and changed nothing seen or heard shakes what it met (or rattles it, with a
// glance at what is missing, where the rules say the tap was refused); an accepted press
// on a panel adds a pip to its tally. It only reads the world (and plays its soft sounds),
// so the world plays exactly as it would without it.
//
//     hl::EffectWatch watch(rules);
//     watch.Before(world);            // taps are queued: see what they meet
//     world.RunFrame();
//     watch.After(world, soundPlayed);
//     renderer.Draw(world, ..., &watch.Drawn());
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/effects.h"
#include "platform/core/world.h"

namespace hl {

/// A picture sequence played over an object when it comes into sight in its window (a lid
/// opening) or, with `over` given, when it is shown (a cover that starts the ending). Coming
/// back to it from one of `backFrom` (a close-up of what lies inside) plays nothing: it is
/// already open.
struct StepRow {
    std::string object;                 ///< the object that comes into sight, or is shown
    std::string over;                   ///< the object the pictures are drawn over; empty: `object`
    Rect area;                          ///< where the pictures go, in `over`'s units from its centre
    std::vector<std::string> pictures;  ///< shown in order, asset paths
    float seconds = 0.24f;              ///< the run of the pictures
    float hold = 0;                     ///< the last picture stays this much longer
    std::vector<std::string> backFrom;  ///< objects whose leaving for this one plays nothing
};

/// What a refused tap glances at: a picture over another object.
struct GlanceRow {
    std::string operation;  ///< "Type.Operation" the refused control binds
    std::string object;     ///< what is missing
    Rect area;              ///< in that object's units from its centre
    std::string picture;    ///< asset path
};

/// A panel whose accepted presses are counted in pips.
struct TallyRow {
    std::vector<std::string> operations;  ///< "Type.Operation" of its keys
    std::string panel;                    ///< the object the pips are drawn on
};

/// A game's choices for its effects. Names are objects' names, pictures and sounds asset paths.
struct EffectRules {
    std::vector<std::string> slots;  ///< objects that a picture arriving in flies to
    std::string emptySlot;           ///< the picture of a slot that holds nothing
    std::string board;               ///< the object whose move is a view change
    std::vector<StepRow> steps;
    std::vector<GlanceRow> glances;
    std::vector<TallyRow> tallies;
    std::string pip;                 ///< one press on a tally
    std::string nudgeSound;          ///< with a shake
    std::string rattleSound;         ///< with a rattle
    /// Whether a tap on a control bound to this "Type.Operation" was refused though its
    /// code was right (the world as it stands after the tap); empty: never.
    std::function<bool(const World&, const std::string& operation)> refused;
    /// The one switch: false draws no effect at all (reduced motion). Empty: always on.
    std::function<bool(const World&)> enabled;
};

/// The times of the effects, seconds.
struct EffectTimes {
    static constexpr float kFly = 0.35f;
    static constexpr float kShake = 0.3f;
    static constexpr float kRattle = 0.35f;
    static constexpr float kGlance = 0.7f;
    static constexpr float kCrossfade = 0.12f;
    /// A picture arriving this long after the last tap flies from nowhere: it just appears.
    static constexpr double kTapMemory = 1.0;
};

class EffectWatch {
public:
    explicit EffectWatch(EffectRules rules) : rules_(std::move(rules)) {}

    /// Before the world's frame: what its queued taps will meet, and how it looks.
    void Before(World& world);
    /// After the frame: starts the effects of what changed. `soundPlayed`: the frame
    /// played a clip.
    void After(World& world, bool soundPlayed);

    /// What to draw: empty while the rules' switch is off.
    const Effects& Drawn() const { return effects_; }
    /// An effect runs: keep drawing frames (the world itself need not run for it).
    bool Running(const World& world) const { return effects_.Running(world.Now()); }
    const EffectRules& Rules() const { return rules_; }
    /// Forgets the world and every effect (its world is going away, or effects went off).
    void Forget() {
        effects_.Clear();
        world_ = nullptr;
        lastTap_.reset();
    }

private:
    struct Seen;  ///< the objects the rules name, found in the world once per tree
    // What a tap met before its frame. The frame may destroy the object (a tap that
    // loads another scene): it is held weakly, and its operations are taken at once.
    struct TapSeen {
        std::weak_ptr<const GameObject> object;
        std::vector<std::string> operations;
        Rect rect;
        bool ranControl = false;
        uint64_t lookBefore = 0;
    };
    bool Enabled(const World& world) const;
    void Bind(World& world);
    void WatchSlots(World& world);
    void WatchBoard(World& world, const std::vector<LayoutItem>& layout);
    void WatchSteps(World& world, const std::vector<LayoutItem>& layout, bool boardMoved);
    void StartSteps(World& world, size_t row);
    void WatchTap(World& world, const TapSeen& tap, bool soundPlayed, const std::vector<LayoutItem>& layout);
    void Answer(World& world, const TapSeen& tap, const std::vector<LayoutItem>& layout);
    PictureRef Picture(World& world, const std::string& path);
    void Play(World& world, const std::string& path);

    EffectRules rules_;
    Effects effects_;
    const World* world_ = nullptr;
    uint64_t tree_ = 0;
    std::vector<const GameObject*> slots_;
    std::vector<PictureRef> slotPictures_;  ///< beside slots_, last frame's
    const GameObject* board_ = nullptr;
    Vec3 boardAt_;
    std::vector<bool> inSight_;  ///< beside rules_.steps: seen in its window, or shown
    std::vector<bool> backInSight_;  ///< beside rules_.steps: one of its `backFrom` seen
    std::vector<const GameObject*> stepObjects_, stepOver_;  ///< beside rules_.steps
    std::vector<TapSeen> taps_;  ///< this frame's
    std::optional<TapSeen> lastTap_;
    double lastTapAt_ = -1;
};

/// What in `rules` `world` does not hold: an object no scene object is named, a picture or
/// a sound that does not load. One line each, naming the rule; empty when all is there.
std::vector<std::string> EffectRuleProblems(const EffectRules& rules, World& world);

/// A cheap fingerprint of how the world looks: every shown object's place, picture,
/// colour and text (a press's darkening left out).
uint64_t LookOf(const std::vector<LayoutItem>& layout);

/// What a tap on `tapped` (seen in `area`) that did nothing shakes: the control when it
/// has a picture; else the pictures beside it whose centre lies in its area; else the
/// control itself (the renderer shakes the part of the picture under it).
std::vector<const GameObject*> ShakenBy(const std::vector<LayoutItem>& layout, const GameObject& tapped, Rect area);

}  // namespace hl
