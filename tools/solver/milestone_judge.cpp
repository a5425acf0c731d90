/*
 * Compares milestones with the transitions of the state graph and measures the ways that go
 * through them. A milestone and its store number form a match, which both the judge and the
 * distance search test transitions against. The judge works forward along shortest ways and relies
 * on states sorted nearest first, while the distance search works backwards from the matching
 * transitions and also covers ways that are not shortest. Both stay within one store until the
 * milestone is played.
 */
#include "tools/solver/milestone_judge.h"

namespace solver {

bool MilestoneMatch::Matches(const StateGraph& graph, const StateGraph::Edge& e) const {
    if (!milestone) return false;
    const hints::Milestone& m = *milestone;
    const ActionTaps& play = graph.Played(e);
    return graph.IsGoal(e.to) == m.end && graph.Store(e.to) == target && (!m.item || e.item == m.item) &&
           !play.controls.empty() && play.controls.back() == m.control && (m.view.empty() || graph.View(e.from) == m.view);
}

int32_t TargetOf(const StateGraph& graph, const std::string& from, const hints::Milestone& m) {
    std::string target = from;
    // Each key is an index into the progress string, one character a key: "0100" with key 2 set
    // becomes "0110". No bounds are checked, so the changes must come from a table with the same
    // keys.
    for (const hints::KeyChange& c : m.changes) target[static_cast<size_t>(c.key)] = c.value ? '1' : '0';
    return graph.StoreNumber(target);
}

std::vector<std::vector<int32_t>> StatesByStore(const StateGraph& graph, const GoalWays& ways) {
    std::vector<std::vector<int32_t>> states(graph.Stores());
    for (int32_t s : ways.ByDistance()) states[static_cast<size_t>(graph.Store(s))].push_back(s);
    return states;
}

size_t Judge(const StateGraph& graph, const GoalWays& ways, const std::vector<int32_t>& states, const MilestoneMatch& m,
             Verdicts& out) {
    size_t bad = 0;
    for (int32_t s : states) {
        if (graph.IsGoal(s)) continue;
        uint64_t mask = 0;
        // Kept apart from the mask, whose bits are shifted out after 64 actions: a state further
        // from its milestone is still good with a mask of 0.
        bool good = false;
        for (int32_t k : ways.Nearer(s)) {
            const StateGraph::Edge& e = graph.Edges()[static_cast<size_t>(k)];
            // Playing the milestone now sets bit 0. A step to a good state of the same store puts
            // its ways one action later: its mask 1 becomes 2 here, and a state with both choices
            // gets 3. The nearer state's verdict is already made, as the states come nearest
            // first.
            if (m.Matches(graph, e))
                mask |= 1;
            else if (graph.Store(e.to) == graph.Store(s) && !graph.IsGoal(e.to) && out.good[static_cast<size_t>(e.to)])
                mask |= out.mask[static_cast<size_t>(e.to)] << 1;
            else
                continue;
            good = true;
        }
        // Written for bad states too, so verdicts left from a milestone judged before with the
        // same `out` are replaced before any farther state reads them.
        out.good[static_cast<size_t>(s)] = good;
        out.mask[static_cast<size_t>(s)] = mask;
        bad += good ? 0 : 1;
    }
    return bad;
}

// Backwards from the milestones' own transitions (each worth 1 + the distance it reaches)
// over the transitions that leave the progress as it is, cheapest first: the values go up
// by one a step, so a queue of buckets by value takes each state once at its least.
std::vector<int32_t> DistancesViaMilestone(const StateGraph& graph, const GoalWays& ways,
                                           const std::vector<MilestoneMatch>& byStore, bool quits) {
    std::vector<int32_t> via(graph.States(), -1);
    std::vector<std::vector<int32_t>> buckets;
    auto offer = [&](int32_t s, int32_t value) {
        int32_t& v = via[static_cast<size_t>(s)];
        // A better value does not remove the state from its old bucket; the stale entry is skipped
        // when that bucket is taken.
        if (v >= 0 && v <= value) return;
        v = value;
        if (buckets.size() <= static_cast<size_t>(value)) buckets.resize(static_cast<size_t>(value) + 1);
        buckets[static_cast<size_t>(value)].push_back(s);
    };
    auto counts = [&](const StateGraph::Edge& e) { return quits || graph.Played(e).kind != ActionTaps::Kind::Quit; };
    for (const StateGraph::Edge& e : graph.Edges())
        if (GoalWays::Counts(graph, e) && counts(e) && ways.Distance(e.to) >= 0 &&
            byStore[static_cast<size_t>(graph.Store(e.from))].Matches(graph, e))
            offer(e.from, 1 + ways.Distance(e.to));
    for (size_t value = 0; value < buckets.size(); ++value)
        for (size_t i = 0; i < buckets[value].size(); ++i) {
            // Copied, and the loops go by index, because `offer` may resize `buckets` and move the
            // lists. New entries go to value + 1, never into the bucket being read.
            const int32_t s = buckets[value][i];
            if (via[static_cast<size_t>(s)] != static_cast<int32_t>(value)) continue;
            for (int32_t k : ways.Into(s)) {
                const StateGraph::Edge& e = graph.Edges()[static_cast<size_t>(k)];
                if (counts(e) && graph.Store(e.from) == graph.Store(s)) offer(e.from, static_cast<int32_t>(value) + 1);
            }
        }
    return via;
}

}  // namespace solver
