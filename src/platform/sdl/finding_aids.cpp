/*
 * Turns input times and the state of the world into the list of marks for each frame. Input calls
 * record when the pointer moved and whether keys or pointer lead; Nudge counts the time a control
 * goes unused; Frame combines these with the reachable controls. SecondsToChange reads the same
 * times to tell the caller when the next frame is due, so every `now` must come from one clock.
 */
#include "platform/sdl/finding_aids.h"

#include <algorithm>
#include <cmath>

#include "platform/core/component_lookup.h"
#include "platform/core/reach.h"
#include "platform/core/tap_reveal.h"

namespace hl::sdl {
namespace {

constexpr double kFadeInSeconds = 0.15;
constexpr double kPi = 3.14159265358979323846;

// The reveal's strength `t` seconds in: up quickly (seen from its first frame), held,
// then fading out.
float RevealStrength(double t) {
    // Starts at 0.3, reaches 1 at 0.15 s, and falls in the last 0.4 s: at t = 1.3 it is 0.2 / 0.4
    // = 0.5.
    if (t < 0 || t >= FindingAids::kRevealSeconds) return 0;
    double in = std::min(1.0, 0.3 + 0.7 * t / kFadeInSeconds);
    double out = std::min(1.0, (FindingAids::kRevealSeconds - t) / FindingAids::kFadeSeconds);
    return static_cast<float>(std::min(in, out));
}

// A wait that may be none (-1) joined with another.
double Sooner(double a, double b) {
    if (a < 0) return b;
    if (b < 0) return a;
    return std::min(a, b);
}

}  // namespace

// `keys_` reads from `options_`, since the parameter has been moved from; `options_` must
// therefore stay declared before `keys_`.
FindingAids::FindingAids(FindingAidsOptions options) : options_(std::move(options)), keys_(options_.numberKeys) {}

FindingAids::~FindingAids() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
}

void FindingAids::PointerMoved(std::optional<Vec2> at, double now) {
    pointer_ = at;
    stillSince_ = now;
    keysLead_ = false;
}

void FindingAids::Key(World& world, play::PlayKey key) {
    keysLead_ = true;
    keys_.Press(world, key);
}

bool FindingAids::NumberKey(World& world, int n) {
    keysLead_ = true;
    return keys_.Number(world, n);
}

void FindingAids::Nudge(const World& world, const GameObject* control, double now) {
    if (nudgeDone_) return;
    if (!control) {
        nudgeSeen_ = -1;
        return;
    }
    if (control->ShowsPressed(world.Now())) {
        nudgeDone_ = true;  // found it
        return;
    }
    // Only time between successive calls with a control counts: calls at 10 and 12 add 2 s, and
    // after a nullptr at 13 a call at 20 adds nothing.
    if (nudgeSeen_ >= 0) nudged_ += now - nudgeSeen_;
    nudgeSeen_ = now;
    if (nudged_ < kNudgeSeconds) return;
    // The path is kept instead of the pointer, so AddPulse looks the object up anew and draws
    // nothing if it is gone.
    pulsePath_ = control->Path();
    pulseFrom_ = now;
    nudgeDone_ = true;
}

void FindingAids::NewWorld() {
    keys_.Unfocus();
    asked_ = 0;
    // Times this far back put the reveal and the pulse past their ends. `nudged_` and `nudgeDone_`
    // stay, so the nudge does not start over.
    revealFrom_ = pulseFrom_ = -1e9;
    nudgeSeen_ = -1;
}

void FindingAids::TakeReveal(const World& world, double now) {
    const TapReveal* reveal = FindComponent<TapReveal>(world);
    if (!reveal) return;
    // A rise in the count starts the glow; a lower count is just taken over as the new base.
    if (reveal->asked > asked_) revealFrom_ = now;
    asked_ = reveal->asked;
}

std::vector<Mark> FindingAids::Frame(const World& world, double now) {
    // Comes before the strength is computed, so a reveal asked by a tap already glows in this
    // frame.
    TakeReveal(world, now);
    lastFrame_ = now;
    std::vector<Mark> marks;
    const float reveal = RevealStrength(now - revealFrom_);
    if (reveal > 0 || sparks_)
        for (const play::Control& c : play::ReachableControls(world)) {
            if (reveal > 0) marks.push_back({Mark::Kind::Glow, c.area, reveal, {}, c.object});
            if (sparks_) marks.push_back({Mark::Kind::Dot, c.area, 1, {}, c.object});
        }
    AddPulse(world, now, marks);
    if (auto focus = keys_.Focused(world)) {
        marks.push_back({Mark::Kind::Ring, focus->area, 1, {}, focus->object});
        if (keysLead_ && options_.nameOf)
            marks.push_back({Mark::Kind::Label, {focus->area.Left(), focus->area.Bottom(), 0, 0}, 1,
                             options_.nameOf(*focus->object), nullptr});
    }
    AddPointer(world, now, marks);
    return marks;
}

void FindingAids::AddPulse(const World& world, double now, std::vector<Mark>& marks) const {
    const double t = now - pulseFrom_;
    if (t < 0 || t >= kPulseSeconds) return;
    const GameObject* o = world.FindPath(pulsePath_);
    if (!o || !o->IsShown()) return;
    for (const LayoutItem& item : world.Layout())
        if (item.object == o) {
            // Half a sine wave: 0 at the start, 1 at 0.6 s, and back towards 0 at 1.2 s.
            float s = static_cast<float>(std::sin(kPi * t / kPulseSeconds));
            marks.push_back({Mark::Kind::Glow, TouchArea(item), s, {}, o});
            return;
        }
}

void FindingAids::AddPointer(const World& world, double now, std::vector<Mark>& marks) {
    const GameObject* over = nullptr;
    if (pointer_) {
        // What a tap at the pointer would run: the hit test a tap goes through.
        HitResult hit = world.HitTest(*pointer_);
        if (hit.object && TakesTaps(*hit.object)) over = hit.object;
    }
    // Set before the early return, so the hand also follows the pointer while no label is due.
    SetCursor(over != nullptr);
    if (!over || keysLead_ || !options_.nameOf || now - stillSince_ < kStillSeconds) return;
    marks.push_back({Mark::Kind::Label, {pointer_->x, pointer_->y, 0, 0}, 1, options_.nameOf(*over), nullptr});
}

double FindingAids::SecondsToChange(double now) const {
    if (RevealStrength(now - revealFrom_) > 0 || (now - pulseFrom_ >= 0 && now - pulseFrom_ < kPulseSeconds)) return 0;
    double wait = -1;
    // A moment a change is due at, unless a frame has drawn it already.
    auto due = [&](double at) {
        // Without the lastFrame_ test, a moment already drawn would keep giving a wait of 0 and
        // the caller would redraw endlessly.
        if (at > lastFrame_) wait = Sooner(wait, std::max(0.0, at - now));
    };
    if (pointer_ && !keysLead_) due(stillSince_ + kStillSeconds);
    // With 12 s run and the last call at 100, the pulse is due at 100 + 30 - 12 = 118.
    if (!nudgeDone_ && nudgeSeen_ >= 0) due(nudgeSeen_ + kNudgeSeconds - nudged_);
    return wait;
}

void FindingAids::SetCursor(bool hand) {
    // `handShown_` starts false, so no cursor is created until the hand is first needed.
    if (!options_.cursor || hand == handShown_) return;
    if (!hand_) hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!arrow_) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_SetCursor(hand ? hand_ : arrow_);
    handShown_ = hand;
}

}  // namespace hl::sdl
