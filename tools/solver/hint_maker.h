#pragma once
// The hint table made from a finished complete search (docs/hints.md). For each progress
// part among the states, its calm state is the game just continued on it (where every
// state's quit and continue leads); the milestone is the first transition that changes
// the progress (or brings up the final screen) on the best shortest way from there
// (goal_ways.h), and the way to it is played again literally on a game of its own,
// through the hit test, so the table holds only steps a player can tap.
//
//     GoalWays ways(graph);
//     MadeHints made = MakeHints(graph, ways, setup, threads);
//     for (const std::string& f : made.faults) ...
//     std::string text = hints::HintTableText(made.table);   // game/hints/hint_file.h
#include <cstdint>
#include <string>
#include <vector>

#include "game/hints/hint_table.h"
#include "platform/play/game.h"
#include "tools/solver/goal_ways.h"
#include "tools/solver/state_graph.h"

namespace solver {

/// The table, and what went wrong making it (a store with two calm states, a calm state
/// from which the final screen cannot be reached, a way that could not be played again).
struct MadeHints {
    hints::HintTable table;
    std::vector<std::string> faults;
};

/// For each progress part among the graph's states, the state a quit and continue leads
/// to from its states (-1 for a part no quit leaves from), by the graph's store number.
/// Adds a fault where two states of one part continue into different states.
std::vector<int32_t> CalmStates(const StateGraph& graph, std::vector<std::string>& faults);

/// Makes the table of a complete search's graph, playing the ways on games of `setup`,
/// `threads` side by side.
MadeHints MakeHints(const StateGraph& graph, const GoalWays& ways, const hl::play::GameSetup& setup, int threads);

/// The store a continue on `progress` reads: its progress keys, and the mark of a stored game.
hl::PrefEntries StoreOf(const std::string& progress);

}  // namespace solver
