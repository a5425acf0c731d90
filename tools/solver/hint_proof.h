#pragma once
// The proof of a hint table against a complete search (docs/hints.md): every state not
// at the final screen has a row for its store, and that row's milestone lies on a
// shortest way from the state itself, wherever the player stands.
//
//     HintProof proof = ProveHints(graph, GoalWays(graph), table);
//     std::cout << HintProofLine(proof);   // "hints: ... stores covered, ... states checked, faults: 0"
#include <cstddef>
#include <string>
#include <vector>

#include "game/hints/hint_table.h"
#include "tools/solver/goal_ways.h"
#include "tools/solver/state_graph.h"

namespace solver {

struct HintProof {
    size_t storesCovered = 0;         ///< rows whose store some state has
    size_t statesChecked = 0;         ///< states not at the final screen
    size_t onShortestWay = 0;         ///< states from which the milestone lies on a shortest way
    size_t longestDetour = 0;         ///< the most actions the milestone adds, from the others
    size_t faultCount = 0;
    std::vector<std::string> faults;  ///< the first few, each naming its store
};

/// Proves `table` against the graph of a complete search (milestone_judge.h says when a
/// transition plays a milestone). Faults: a state without a row, or that cannot play its
/// milestone without a quit and continue, or from which the final screen cannot be
/// reached; a row whose way does not play its milestone on a shortest way from the calm
/// state as its last action; a row for a store no state has. Keeps the first `shown`.
HintProof ProveHints(const StateGraph& graph, const GoalWays& ways, const hints::HintTable& table, size_t shown = 10);

/// The proof's log line, then its faults one a line.
std::string HintProofReport(const HintProof& proof);

}  // namespace solver
