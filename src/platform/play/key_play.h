#pragma once
// Playing by keys alone: a focus moves through the controls a tap can reach
// (ReachableControls) in reading order, a press taps the focused one where a finger would
// (its point, through the hit test a tap uses), the back key is the back key
// (platform/core/back_key.h), and the number keys tap the controls a game gives them.
// Nothing here enters the world's state: the focus is the player's hand, not the game's,
// so a snapshot never holds it.
//
//   KeyPlay keys({"Slot1", "Slot2"});        // what keys 1 and 2 tap
//   keys.Press(world, PlayKey::Next);         // the focus on the first control
//   keys.Press(world, PlayKey::Press);        // a tap on it, handled next frame
//   if (auto c = keys.Focused(world)) ring(c->area);
//   keys.Number(world, 2);                    // taps Slot2 where a finger reaches it
#include <optional>
#include <string>
#include <vector>

#include "platform/play/controls.h"

namespace hl::play {

/// What a key does in play, whatever key of the platform stands for it.
enum class PlayKey {
    Next,      ///< the focus to the next control in reading order (from none: the first)
    Previous,  ///< the focus to the one before (from none: the last)
    Press,     ///< taps the focused control
    Back,      ///< the back key
};

/// `controls` in reading order: rows from the top of the screen down, each row left to
/// right. A control joins a row when its centre lies between the top and the bottom of
/// the row's highest control.
std::vector<Control> InReadingOrder(std::vector<Control> controls);

class KeyPlay {
public:
    /// `numberControls`: the objects (by name) that keys 1 to 9 and 0 tap, in that order.
    explicit KeyPlay(std::vector<std::string> numberControls = {}) : numbers_(std::move(numberControls)) {}

    /// Acts on `world` as the key says; a tap or back key takes effect on the next frame.
    void Press(World& world, PlayKey key);
    /// Number key `n` (1 to 10, 0 standing for 10): taps its control where a finger
    /// reaches it; false when it has none or none can be reached now.
    bool Number(World& world, int n);
    /// The focused control as the world stands now, if a tap still reaches it.
    std::optional<Control> Focused(const World& world) const;
    /// The focus goes (the pointer took over).
    void Unfocus() { focus_.clear(); }

private:
    void Move(const World& world, int step);
    std::vector<std::string> numbers_;
    std::string focus_;  ///< the focused control's id; empty: none
};

}  // namespace hl::play
