#pragma once
// The ways to the final screen a hint may take, read from a finished search's graph:
// every state's distance to the final screen in search actions (a breadth-first pass
// backwards over the transitions) and its taps on the best of those ways. A quit in the
// middle of a timed sequence is left out: it is one action where a player takes two (the
// tap, then the quit), and no hint asks a player to quit at the right frame.
//
//     GoalWays ways(graph);
//     ways.Distance(state);           // actions to the final screen, -1 when it cannot be reached
//     for (int32_t e : ways.Nearer(state)) ...  // the transitions one action nearer, best first
#include <cstdint>
#include <span>
#include <vector>

#include "tools/solver/state_graph.h"

namespace solver {

class GoalWays {
public:
    explicit GoalWays(const StateGraph& graph);

    /// Actions from `state` to the final screen; 0 at it, -1 when it cannot be reached.
    int32_t Distance(int32_t state) const { return distance_[static_cast<size_t>(state)]; }
    /// Taps on the ways of Distance actions from `state`, the fewest.
    int32_t TapsToGoal(int32_t state) const { return taps_[static_cast<size_t>(state)]; }
    /// The transitions from `state` (indices into StateGraph::Edges) to a state one action
    /// nearer the final screen, best first: fewest taps to it, then by the action's line.
    std::span<const int32_t> Nearer(int32_t state) const;
    /// Every transition from `state` a hint may take, and every one into it.
    std::span<const int32_t> From(int32_t state) const;
    std::span<const int32_t> Into(int32_t state) const;
    /// The states that can reach the final screen, nearest first.
    const std::vector<int32_t>& ByDistance() const { return order_; }
    /// Whether a hint may take the transition (all but a quit in the middle of a sequence).
    static bool Counts(const StateGraph& graph, const StateGraph::Edge& edge);

private:
    void FindDistances(const StateGraph& graph);
    void FindNearer(const StateGraph& graph);

    std::vector<int32_t> distance_, taps_, order_;
    std::vector<int32_t> outStart_, out_, inStart_, in_;  // per state, its transitions from and into it
    std::vector<int32_t> nearerStart_, nearer_;  // per state, its nearer transitions
};

}  // namespace solver
