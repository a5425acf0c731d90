/*
 * Turns a search graph into flat arrays that tell how far each state is from the final screen and
 * which transitions lead there. A backward breadth-first pass sets the distances and leaves its
 * queue in order_; the second pass reads both, so it must run after the first. It keeps the
 * transitions that lower the distance by one and ranks them by taps. The lists share one layout:
 * edge indices in one array, and a start array with one entry more than there are states.
 */
#include "tools/solver/goal_ways.h"

#include <algorithm>

namespace solver {
namespace {

// Each state's transitions, in one array: those of state s at [start[s], start[s + 1]).
struct Adjacency {
    std::vector<int32_t> start, edges;
};

// The counted transitions by `key`: the state they leave, or the state they reach.
template <typename Key>
Adjacency Group(const StateGraph& graph, Key key) {
    Adjacency a;
    a.start.assign(graph.States() + 1, 0);
    const auto& edges = graph.Edges();
    // Each count goes one place to the right, so the running sum turns counts into starts: 2, 0
    // and 1 transitions give 0, 2, 0, 1 and then 0, 2, 2, 3.
    for (const auto& e : edges)
        if (GoalWays::Counts(graph, e)) ++a.start[static_cast<size_t>(key(e)) + 1];
    for (size_t s = 1; s < a.start.size(); ++s) a.start[s] += a.start[s - 1];
    a.edges.resize(static_cast<size_t>(a.start.back()));
    // The next free place of each state. The loop below must apply the same Counts test as the
    // counting above, or a state would write into its neighbour's range.
    std::vector<int32_t> fill(a.start.begin(), a.start.end() - 1);
    for (size_t i = 0; i < edges.size(); ++i)
        if (GoalWays::Counts(graph, edges[i])) a.edges[static_cast<size_t>(fill[static_cast<size_t>(key(edges[i]))]++)] = static_cast<int32_t>(i);
    return a;
}

}  // namespace

bool GoalWays::Counts(const StateGraph& graph, const StateGraph::Edge& edge) {
    return graph.Played(edge).kind != ActionTaps::Kind::QuitMidway;
}

GoalWays::GoalWays(const StateGraph& graph) {
    FindDistances(graph);
    FindNearer(graph);
}

// Backwards from every final screen, a layer of states at a time.
void GoalWays::FindDistances(const StateGraph& graph) {
    Adjacency into = Group(graph, [](const StateGraph::Edge& e) { return e.to; });
    distance_.assign(graph.States(), -1);
    for (size_t s = 0; s < graph.States(); ++s)
        if (graph.IsGoal(static_cast<int32_t>(s))) {
            distance_[s] = 0;
            order_.push_back(static_cast<int32_t>(s));
        }
    // order_ is the queue and grows inside the loop, so it is walked by index; push_back could
    // invalidate an iterator.
    for (size_t i = 0; i < order_.size(); ++i) {
        const int32_t s = order_[i];
        for (int32_t k = into.start[static_cast<size_t>(s)]; k < into.start[static_cast<size_t>(s) + 1]; ++k) {
            const int32_t from = graph.Edges()[static_cast<size_t>(into.edges[static_cast<size_t>(k)])].from;
            if (distance_[static_cast<size_t>(from)] >= 0) continue;
            distance_[static_cast<size_t>(from)] = distance_[static_cast<size_t>(s)] + 1;
            order_.push_back(from);
        }
    }
    inStart_ = std::move(into.start);
    in_ = std::move(into.edges);
}

// The transitions one action nearer, each state's sorted once the taps of every nearer
// state are known (in order of distance).
void GoalWays::FindNearer(const StateGraph& graph) {
    Adjacency out = Group(graph, [](const StateGraph::Edge& e) { return e.from; });
    const auto& edges = graph.Edges();
    auto to = [&](int32_t e) { return static_cast<size_t>(edges[static_cast<size_t>(e)].to); };
    nearerStart_.assign(graph.States() + 1, 0);
    for (size_t s = 0; s < graph.States(); ++s) {
        nearerStart_[s + 1] = nearerStart_[s];
        // Goals and unreachable states keep an empty range. Without this a goal at 0 would accept
        // transitions to unreachable states, whose -1 equals 0 - 1.
        if (distance_[s] <= 0) continue;
        for (int32_t k = out.start[s]; k < out.start[s + 1]; ++k) {
            const int32_t e = out.edges[static_cast<size_t>(k)];
            if (distance_[to(e)] != distance_[s] - 1) continue;
            nearer_.push_back(e);
            ++nearerStart_[s + 1];
        }
    }
    taps_.assign(graph.States(), 0);
    auto tapsVia = [&](int32_t e) { return edges[static_cast<size_t>(e)].taps + taps_[to(e)]; };
    for (int32_t s : order_) {
        auto begin = nearer_.begin() + nearerStart_[static_cast<size_t>(s)];
        auto end = nearer_.begin() + nearerStart_[static_cast<size_t>(s) + 1];
        // Only goals have no nearer transition here; they keep 0 taps.
        if (begin == end) continue;
        // A 1-tap transition to a state 5 taps away sorts after a 2-tap one to a state 3 away: 6
        // against 5.
        std::sort(begin, end, [&](int32_t a, int32_t b) {
            const int32_t ta = tapsVia(a), tb = tapsVia(b);
            if (ta != tb) return ta < tb;
            return graph.Action(edges[static_cast<size_t>(a)].action) < graph.Action(edges[static_cast<size_t>(b)].action);
        });
        taps_[static_cast<size_t>(s)] = tapsVia(*begin);
    }
    outStart_ = std::move(out.start);
    out_ = std::move(out.edges);
}

// The span looks into out_, so it must not outlive this object.
std::span<const int32_t> GoalWays::From(int32_t state) const {
    const auto begin = out_.begin() + outStart_[static_cast<size_t>(state)];
    return {begin, out_.begin() + outStart_[static_cast<size_t>(state) + 1]};
}

std::span<const int32_t> GoalWays::Into(int32_t state) const {
    const auto begin = in_.begin() + inStart_[static_cast<size_t>(state)];
    return {begin, in_.begin() + inStart_[static_cast<size_t>(state) + 1]};
}

std::span<const int32_t> GoalWays::Nearer(int32_t state) const {
    const auto begin = nearer_.begin() + nearerStart_[static_cast<size_t>(state)];
    const auto end = nearer_.begin() + nearerStart_[static_cast<size_t>(state) + 1];
    return {begin, end};
}

}  // namespace solver
