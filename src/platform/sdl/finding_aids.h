#pragma once
// What helps a player find what can be tapped, drawn over the game and never part of it
// (no snapshot holds any of it): the tap reveal (a glow for a moment on every control a
// tap can reach, play::ReachableControls, asked by the R key or a TapReveal control),
// lasting sparks on them when the player asks for them, the keyboard focus ring
// (play::KeyPlay), the pointer's hand cursor and the name label beside it, and a pulse on
// a control a player has not found. The game gives the words: the name of a control.
//
//   FindingAids aids({nameOf, numberKeys});
//   aids.PointerMoved(canvasPoint, now);          // from mouse motion
//   aids.Key(world, play::PlayKey::Next);          // from Tab
//   drawer.Draw(world, aids.Frame(world, now));    // the marks of this frame
//   wait = aids.SecondsToChange(now);              // 0: keep drawing; -1: nothing due
#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/play/key_play.h"
#include "platform/sdl/marks.h"

namespace hl::sdl {

struct FindingAidsOptions {
    /// The name a label gives a control ("the left sofa"); empty: labels show nothing.
    std::function<std::string(const GameObject&)> nameOf;
    /// The objects keys 1 to 9 and 0 tap (play::KeyPlay).
    std::vector<std::string> numberKeys;
    /// Sets the system cursor (a window's pointer); off for headless runs and tests.
    bool cursor = false;
};

class FindingAids {
public:
    static constexpr double kRevealSeconds = 1.5;  ///< how long the reveal's glow lasts
    static constexpr double kFadeSeconds = 0.4;    ///< the glow's fading out, within those
    static constexpr double kStillSeconds = 0.3;   ///< the pointer still this long: its control's name shows
    static constexpr double kPulseSeconds = 1.2;   ///< one pulse, up and down
    static constexpr double kNudgeSeconds = 30;    ///< a control shown this long unused pulses once

    explicit FindingAids(FindingAidsOptions options);
    ~FindingAids();
    FindingAids(const FindingAids&) = delete;
    FindingAids& operator=(const FindingAids&) = delete;

    /// The reveal starts now (the R key; a TapReveal control's tap is seen by Frame).
    void Reveal(double now) { revealFrom_ = now; }
    /// Whether lasting sparks mark every control a tap can reach.
    void ShowTappable(bool on) { sparks_ = on; }
    /// The pointer is at a canvas point (nullopt: off the canvas); any move restarts the
    /// wait for the name label, and hands the player's attention from the keys back to it.
    void PointerMoved(std::optional<Vec2> at, double now);
    /// A key of keyboard play on `world` (play::KeyPlay); from now on the focus's name
    /// shows, not the pointer's.
    void Key(World& world, play::PlayKey key);
    /// Number key `n` (1 to 9, 0); false when its control cannot be tapped now.
    bool NumberKey(World& world, int n);
    /// The focus goes (the pointer took over).
    void Unfocus() { keys_.Unfocus(); }
    /// `control`, when given, is one the player should find: while it is given, time runs
    /// on its nudge; a tap on it ends the nudge for good; once kNudgeSeconds have run it
    /// pulses once. Call every frame drawn (nullptr: none applies now).
    void Nudge(const World& world, const GameObject* control, double now);
    /// Forgets what belonged to the world that ended (a restart), keeping the settings.
    void NewWorld();

    /// Takes this frame's news from `world` (a reveal asked by a tap) and gives the marks
    /// to draw over it; sets the cursor.
    std::vector<Mark> Frame(const World& world, double now);
    /// Seconds until the marks change with time alone: 0 while something moves or when a
    /// change has come since the last Frame (a label due), -1 when nothing waits to happen.
    double SecondsToChange(double now) const;

private:
    void TakeReveal(const World& world, double now);
    void AddPointer(const World& world, double now, std::vector<Mark>& marks);
    void AddPulse(const World& world, double now, std::vector<Mark>& marks) const;
    void SetCursor(bool hand);

    FindingAidsOptions options_;
    play::KeyPlay keys_;
    double revealFrom_ = -1e9;
    double lastFrame_ = -1e9;  ///< when Frame last ran
    uint64_t asked_ = 0;  ///< the TapReveal's count last seen
    bool sparks_ = false;
    std::optional<Vec2> pointer_;
    double stillSince_ = 0;
    bool keysLead_ = false;  ///< the keys were used last: the focus's name shows, not the pointer's
    // The nudge.
    double nudged_ = 0;  ///< seconds it has run
    double nudgeSeen_ = -1;  ///< when it last ran; -1: it was not given
    bool nudgeDone_ = false;
    std::string pulsePath_;  ///< the pulsing object's path
    double pulseFrom_ = -1e9;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    bool handShown_ = false;
};

}  // namespace hl::sdl
