#pragma once
// The search over player actions: from a start, every reachable control tapped and the
// game settled, a quit and continue from every state (and from every moment a tap's
// timed sequence saves on its way), and each dial lock and lamp panel in view worked to
// its answer.
// States are the play library's snapshots, taken after the locks' unseen state is reset
// (lock_state.h). Then every state from which the final screen cannot be reached.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/play/game.h"
#include "platform/store/pref_map.h"

namespace solver {

struct SearchOptions {
    /// Stop after this many states (0: no bound). A bounded search reports only the dead
    /// ends whose whole future it explored.
    size_t maxStates = 0;
    /// Worlds searching side by side, one thread each.
    int threads = 1;
    /// Start from this store (a game continued) instead of a new game; empty: a new game.
    hl::PrefEntries startStore;
    /// Controls bound to any of these operations are not tapped (the menu: it changes no
    /// progress and only closes again).
    std::vector<std::string> skipOperations = {"MoveManager.AAAAMenu_open"};
    /// Plays every action no rule read the selection in once more with each other slot
    /// selected, and reports a fault where that does something else (selection.h).
    bool checkSelection = false;
    /// Called after each chunk of states is played: states known, stores continued from,
    /// states still to play.
    std::function<void(size_t, size_t, size_t)> progress;
};

/// A state of the search and the actions that first reached it.
struct Trail {
    std::vector<std::string> actions;  ///< from the start, one line each
    std::string view;                  ///< the view shown (or the scene, outside the game)
};

struct SearchResult {
    bool complete = false;          ///< every reachable state was explored
    bool finalReachable = false;
    int shortestActions = -1;       ///< search actions on the shortest way to the final screen
    int shortestTaps = -1;          ///< taps on that way (a lock worked to its answer is its taps)
    size_t states = 0;              ///< states explored
    size_t transitions = 0;
    size_t restartsPlayed = 0;      ///< distinct stores a quit and continue was played from
    size_t deadEnds = 0;            ///< states from which the final screen cannot be reached
    std::vector<Trail> firstDeadEnds;  ///< the dead ends whose parent was not one: the moment the ending was lost
    std::vector<Trail> faults;      ///< game errors and taps that never settle, with their actions
    std::vector<std::string> solution;  ///< the shortest way to the final screen
};

/// Searches the game of `setup`. Throws std::runtime_error when the start cannot be
/// reached (no new-game or continue control, the game scene not entered).
SearchResult Search(const hl::play::GameSetup& setup, const SearchOptions& options);

/// The report as text: figures first, then each first dead end and fault with its actions.
std::string Report(const SearchResult& result, bool allDetails);

}  // namespace solver
