#pragma once
// Whether a milestone lies on a shortest way from the states of its store: a state is
// good when one of its transitions one action nearer the final screen is the milestone,
// or leaves the progress as it is into a good state. Judged nearest first, so one pass
// over a store's states decides them all. The maker judges each milestone it could
// choose (hint_maker.h), the proof the table's (hint_proof.h).
#include <cstdint>
#include <string>
#include <vector>

#include "game/hints/hint_table.h"
#include "tools/solver/goal_ways.h"
#include "tools/solver/state_graph.h"

namespace solver {

/// A milestone as the judge compares transitions with it.
struct MilestoneMatch {
    const hints::Milestone* milestone = nullptr;  ///< nullptr: none (matches nothing)
    int32_t target = -1;  ///< the store number its change makes; -1: no state has it

    /// Whether `e` plays it: from a state of its view (or any, when it names none), on
    /// its control (a lock's last tap), with its item (or any), into its store, onto the
    /// final screen exactly when it says "end".
    bool Matches(const StateGraph& graph, const StateGraph::Edge& e) const;
};

/// The store number a milestone leads into from the store of progress part `from`.
int32_t TargetOf(const StateGraph& graph, const std::string& from, const hints::Milestone& m);

/// The states of each store that can reach the final screen, nearest first, by store number.
std::vector<std::vector<int32_t>> StatesByStore(const StateGraph& graph, const GoalWays& ways);

/// The judge's verdicts, by state number: whether good, and for a good one the actions
/// after which its shortest ways play the milestone (bit k-1: as the k-th action).
struct Verdicts {
    std::vector<char> good;
    std::vector<uint64_t> mask;
    explicit Verdicts(size_t states) : good(states, 0), mask(states, 0) {}
};

/// Judges `states` (one store's, nearest first, as StatesByStore gives them; the final
/// screen's are skipped) against `m`; returns how many are not good.
size_t Judge(const StateGraph& graph, const GoalWays& ways, const std::vector<int32_t>& states, const MilestoneMatch& m,
             Verdicts& out);

/// For each state, the actions to the final screen on the shortest way that plays its
/// store's milestone (`byStore`, by store number) as the first change of the progress:
/// the milestone, then a shortest way on. -1 where no way plays it, and at the final
/// screen. With `quits` false, the ways before the milestone hold no quit and continue.
/// A good state's is its Distance.
std::vector<int32_t> DistancesViaMilestone(const StateGraph& graph, const GoalWays& ways,
                                           const std::vector<MilestoneMatch>& byStore, bool quits);

}  // namespace solver
