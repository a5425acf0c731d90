#include "game/hints/hint_ladder.h"

namespace hints {
namespace {

constexpr std::string_view kViewPart = "/View_";

Ladder NoHint() { return {std::string(kNoHint), "", "", 0, -1}; }

// Tier 1 of a milestone played in `view` (empty: in a slot or the close-up).
std::string Where(std::string_view view, const HintWords& words, const LadderNames& names) {
    if (view.empty()) return words.carried;
    auto line = words.areas.find(names.viewArea(view));
    return line == words.areas.end() ? std::string(kNoHint) : line->second;
}

// A tap of a way and the view it is made in.
struct Tap {
    std::string_view control, view;
};

// The last tap of the way made in a seen view before its first tap in an unseen one: the
// door to what the player has not seen yet (a frame control, such as the back arrow that
// turns to another wall, makes its tap in the view the tap before it left).
Tap DoorToUnseen(const Way& way, const LadderNames& names) {
    Tap door, at{{}, names.startView};
    for (const auto& action : way)
        for (const std::string& control : action) {
            at.control = control;
            if (std::string_view view = ViewOfControl(control); !view.empty()) at.view = view;
            if (!names.seen(at.view)) return door;
            door = at;
        }
    return door;
}

// The ladder that points at the door instead of naming what lies behind it: past a
// thing in the view ("Look beyond the garden door"), or a control of the frame to try there.
Ladder LookBeyond(const Tap& door, const MilestoneWords& w, const HintWords& words, const LadderNames& names) {
    const std::string view = names.viewName(door.view), control = names.controlName(door.control);
    const bool inView = !ViewOfControl(door.control).empty();
    Ladder ladder{Where(door.view, words, names), inView ? "Look beyond " + control : "Try " + control + " on " + view,
                  "Go to " + view + " and tap " + control + ".", w.step, -1};
    return ladder;
}

}  // namespace

std::string_view ViewOfControl(std::string_view controlId) {
    auto at = controlId.find(kViewPart);
    if (at == std::string_view::npos) return {};
    std::string_view view = controlId.substr(at + kViewPart.size());
    return view.substr(0, view.find('/'));
}

Ladder MakeLadder(const Lookup& hint, const HintTable& table, const HintWords& words, const LadderNames& names) {
    if (!hint.milestone) return NoHint();
    const MilestoneWords* w = words.Of(MilestoneKey(*hint.milestone));
    if (!w) return NoHint();
    Ladder ladder;
    const std::string& view = hint.milestone->view;
    if (!view.empty() && !names.seen(view)) {
        const Tap door = DoorToUnseen(*hint.way, names);
        if (door.control.empty()) return NoHint();
        ladder = LookBeyond(door, *w, words, names);
    } else {
        ladder = {Where(view, words, names), w->what, w->how, w->step, -1};
    }
    ladder.milestone = static_cast<int>(hint.milestone - table.Milestones().data());
    return ladder;
}

}  // namespace hints
