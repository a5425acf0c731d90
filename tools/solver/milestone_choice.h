#pragma once
// The milestone a store's hint leads to. Every first transition that changes the
// progress (or brings up the final screen) on a shortest way from the store's calm state
// could be it; the one chosen lies on a shortest way from the most of the store's states
// (milestone_judge.h), ties to the one on the best way from the calm state (each state's
// best transition one action nearer the final screen: fewest taps, then by the action's
// line; goal_ways.h). The rest differ from the calm state in what a session keeps and a
// continue does not (the view, a lock's code entered), which a table kept by the store
// cannot tell apart.
#include <cstdint>
#include <vector>

#include "game/hints/hint_table.h"
#include "tools/solver/goal_ways.h"
#include "tools/solver/milestone_judge.h"
#include "tools/solver/state_graph.h"

namespace solver {

struct Choice {
    hints::Milestone milestone;
    std::vector<int32_t> path;  ///< the transitions from the calm state, the milestone's last
    size_t notGood = 0;         ///< the store's states it lies on no shortest way from
};

/// Chooses the milestone of the store whose states are `states` (by StatesByStore) and
/// whose calm state is `calm`; `scratch` holds the judge's verdicts on the way. A
/// milestone names the item selected for it and the view it is played in only where they
/// are what makes it work: where a state of the store takes the same control into the
/// same store with another item selected (or none), any item will do, and it names none;
/// where one does so in another view (a slot, the close-up: they lie outside the views),
/// any view will do, and it names none either.
Choice ChooseMilestone(const StateGraph& graph, const GoalWays& ways, const std::vector<int32_t>& states,
                       int32_t calm, Verdicts& scratch);

}  // namespace solver
