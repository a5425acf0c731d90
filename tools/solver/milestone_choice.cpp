#include "tools/solver/milestone_choice.h"

#include <algorithm>
#include <set>
#include <unordered_map>

namespace solver {
namespace {

// The ways out of the store from its calm state along shortest ways: each first
// transition that changes the progress or brings up the final screen. The walk takes each
// state's transitions best first, so the first way out found is the best way's.
class Exits {
public:
    Exits(const StateGraph& graph, const GoalWays& ways, int32_t calm) : graph_(graph), ways_(ways) {
        via_[calm] = -1;
        Walk(calm);
    }
    std::vector<int32_t> edges;  ///< each way out's transition, in the order found

    /// The transitions from the calm state up to and including the way out `last`.
    std::vector<int32_t> PathTo(int32_t last) const {
        std::vector<int32_t> path{last};
        for (int32_t s = graph_.Edges()[static_cast<size_t>(last)].from, k; (k = via_.at(s)) >= 0;
             s = graph_.Edges()[static_cast<size_t>(k)].from)
            path.push_back(k);
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    void Walk(int32_t s) {
        for (int32_t k : ways_.Nearer(s)) {
            const StateGraph::Edge& e = graph_.Edges()[static_cast<size_t>(k)];
            if (graph_.IsGoal(e.to) || graph_.Store(e.to) != graph_.Store(s))
                edges.push_back(k);
            else if (via_.emplace(e.to, k).second)
                Walk(e.to);
        }
    }

    const StateGraph& graph_;
    const GoalWays& ways_;
    std::unordered_map<int32_t, int32_t> via_;  // each state reached, by the transition it was reached by
};

hints::Milestone MilestoneOf(const StateGraph& graph, const StateGraph::Edge& e) {
    const std::string& from = graph.Progress(graph.Store(e.from));
    const std::string& to = graph.Progress(graph.Store(e.to));
    hints::Milestone m{graph.View(e.from), graph.Played(e).controls.back(), e.item, {}, graph.IsGoal(e.to)};
    for (size_t k = 0; k < from.size(); ++k)
        if (from[k] != to[k]) m.changes.push_back({static_cast<int>(k), to[k] == '1'});
    return m;
}

void DropWhatIsNotNeeded(const StateGraph& graph, const GoalWays& ways, const std::vector<int32_t>& states,
                         const StateGraph::Edge& won, hints::Milestone& m) {
    bool anyItem = false, anyView = false;
    for (int32_t s : states)
        for (int32_t k : ways.From(s)) {
            const StateGraph::Edge& e = graph.Edges()[static_cast<size_t>(k)];
            const ActionTaps& play = graph.Played(e);
            if (graph.Store(e.to) != graph.Store(won.to) || graph.IsGoal(e.to) != graph.IsGoal(won.to) ||
                play.controls.empty() || play.controls.back() != m.control)
                continue;
            anyItem |= e.item != m.item;
            anyView |= graph.View(s) != m.view;
        }
    if (anyItem) m.item = 0;
    if (anyView) m.view.clear();
}

}  // namespace

Choice ChooseMilestone(const StateGraph& graph, const GoalWays& ways, const std::vector<int32_t>& states,
                       int32_t calm, Verdicts& scratch) {
    const Exits exits(graph, ways, calm);
    Choice best;
    int32_t bestExit = -1;
    std::set<hints::Milestone> seen, judged;
    for (int32_t k : exits.edges) {
        const StateGraph::Edge& won = graph.Edges()[static_cast<size_t>(k)];
        hints::Milestone m = MilestoneOf(graph, won);
        if (!seen.insert(m).second) continue;
        DropWhatIsNotNeeded(graph, ways, states, won, m);
        if (!judged.insert(m).second) continue;
        const size_t notGood = Judge(graph, ways, states, {&m, graph.Store(won.to)}, scratch);
        if (bestExit >= 0 && notGood >= best.notGood) continue;
        best = {m, {}, notGood};
        bestExit = k;
        if (notGood == 0) break;
    }
    best.path = exits.PathTo(bestExit);
    return best;
}

}  // namespace solver
