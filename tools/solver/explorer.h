#pragma once
// The search over player actions: from a start, every reachable control tapped and the
// game settled, a quit and continue from every state (and from every moment a tap's
// timed sequence saves on its way), and each dial lock and lamp panel in view worked to
// its answer. Then every state from which the final screen cannot be reached.
//
//     solver::SearchOptions options;
//     options.threads = 4;
//     solver::SearchResult result = solver::Search(setup, options);
//     std::cout << solver::Report(result, false);   // report.h
//
// Inside: the players play states out one world each (player.h), the states and
// transitions found are kept in a graph (state_graph.h), and the result is read from it
// (report.h). States are the play library's snapshots, taken with the abstractions
// applied (abstractions.h).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/play/game.h"
#include "platform/store/pref_map.h"
#include "tools/solver/report.h"

namespace solver {

class StateGraph;

struct SearchOptions {
    /// Stop after this many states (0: no bound). A bounded search reports only the dead
    /// ends whose whole future it explored.
    size_t maxStates = 0;
    /// Worlds searching side by side, one thread each.
    int threads = 1;
    /// Start from this store (a game continued) instead of a new game; empty: a new game.
    hl::PrefEntries startStore;
    /// Controls bound to any of these operations are not tapped: the menu changes no
    /// progress and only closes again; the tap reveal only draws a glow for a moment (its
    /// state is the drawing layer's), so each state would just lead to itself once more.
    std::vector<std::string> skipOperations = {"MoveManager.AAAAMenu_open", "TapReveal.Reveal"};
    /// Plays every action no rule read the selection in once more with each other slot
    /// selected, and reports a fault where that does something else (selection.h).
    bool checkSelection = false;
    /// Called after each chunk of states is played: states known, stores continued from,
    /// states still to play.
    std::function<void(size_t, size_t, size_t)> progress;
    /// Called with the graph once the search is done and its worlds are closed, for what
    /// is read from the whole graph: the hint table (hints.h).
    std::function<void(const StateGraph&)> finished;
};

/// Searches the game of `setup`. Throws std::runtime_error when the start cannot be
/// reached (no new-game or continue control, the game scene not entered).
SearchResult Search(const hl::play::GameSetup& setup, const SearchOptions& options);

}  // namespace solver
