#pragma once
// One action of the search and where it led, as a player hands it to the search
// (player.h) and the graph keeps it (state_graph.h).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace solver {

/// What an action taps, so it can be played again literally (hints.h).
struct ActionTaps {
    enum class Kind : uint8_t {
        Tap,         ///< one control
        Answer,      ///< a lock worked to its answer: its controls one by one
        Quit,        ///< a quit and continue on the store as it stands
        QuitMidway,  ///< a quit and continue in the middle of a tap's timed sequence
    };
    Kind kind = Kind::Tap;
    int slot = 0;                       ///< the slot selected first ("select slot N, then ..."); 0: none
    std::vector<std::string> controls;  ///< the ids tapped, in order (play::Control::id)
};

/// One successor of a state: what was done, how many taps it took, and where it led.
struct Step {
    explicit Step(std::string what) : action(std::move(what)) {}
    std::string action;  ///< one line of a trail
    int taps = 1;
    ActionTaps play;     ///< what it tapped
    int item = 0;        ///< the item selected for it when a rule read the selection; 0 otherwise
    std::string state;   ///< packed (packed_state.h); empty for a fault and for a state the search knew
    uint64_t hash = 0;   ///< the state's hash, for the search's index
    bool goal = false;   ///< the final screen is shown
    std::string view;    ///< the view it shows
    std::string progress;  ///< the progress part of its store (game/hints/progress_part.h)
    std::string fault;   ///< what went wrong; empty when nothing did
};

}  // namespace solver
