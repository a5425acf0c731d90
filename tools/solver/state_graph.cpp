/*
 * Collects states and transitions while the search runs, then answers questions about the ways
 * between them. Add turns a hash into a node number and Connect appends an edge between two such
 * numbers; repeated names and progress parts are stored once and referred to by index.
 * FindShortestWays fills in each node's parent, action, depth and taps, so it has to run before
 * trails or the shortest goal are asked for. CanReachGoal needs only the edges and the goal and
 * expanded flags.
 */
#include "tools/solver/state_graph.h"

#include <algorithm>
#include <deque>

namespace solver {

StateGraph::StateGraph(uint64_t startHash, const std::string& startView, bool startIsGoal,
                       const std::string& startProgress) {
    nodes_.push_back({-1, -1, 0, 0, NameId(startView), StoreId(startProgress), startIsGoal, false});
    ids_.emplace(startHash, 0);
}

std::pair<int32_t, bool> StateGraph::Add(uint64_t hash, const std::string& view, bool goal,
                                         const std::string& progress) {
    // The size before the push is the index the new node gets, so number and position agree. For a
    // known hash nothing is stored, and the view, goal and progress of the first arrival stay.
    auto [it, fresh] = ids_.emplace(hash, static_cast<int32_t>(nodes_.size()));
    if (fresh) nodes_.push_back({-1, -1, -1, 0, NameId(view), StoreId(progress), goal, false});
    return {it->second, fresh};
}

void StateGraph::Connect(int32_t from, int32_t to, const Step& step) {
    const int32_t action = NameId(step.action);
    // The first step with a given action line supplies its taps; later steps with the same line
    // share them.
    plays_.try_emplace(action, step.play);
    edges_.push_back({from, to, action, static_cast<int16_t>(step.taps), static_cast<int16_t>(step.item)});
}

int32_t StateGraph::StoreId(const std::string& progress) {
    auto [it, fresh] = storeIds_.emplace(progress, static_cast<int32_t>(stores_.size()));
    if (fresh) stores_.push_back(progress);
    return it->second;
}

int32_t StateGraph::NameId(const std::string& name) {
    auto [it, fresh] = nameIds_.emplace(name, static_cast<int32_t>(names_.size()));
    if (fresh) names_.push_back(name);
    return it->second;
}

// Breadth first, a layer of states at a time.
void StateGraph::FindShortestWays() {
    std::vector<std::vector<size_t>> out(nodes_.size());
    for (size_t e = 0; e < edges_.size(); ++e) out[static_cast<size_t>(edges_[e].from)].push_back(e);
    nodes_[0].depth = 0;
    std::vector<int32_t> layer{0};
    while (!layer.empty()) {
        std::vector<int32_t> next;
        for (int32_t n : layer)
            for (size_t e : out[static_cast<size_t>(n)]) Reach(n, edges_[e], next);
        layer = std::move(next);
    }
}

// Takes `edge` from `from`, a state of the layer being walked: the first way to reach a
// state is a shortest one; another of the same length replaces it when it has fewer taps.
void StateGraph::Reach(int32_t from, const Edge& edge, std::vector<int32_t>& next) {
    const Node& start = nodes_[static_cast<size_t>(from)];
    Node& to = nodes_[static_cast<size_t>(edge.to)];
    // The taps of `from` are final by now, since its whole layer was settled before it is walked.
    // With two ways of three actions, one of 7 taps and a later one of 5, the second takes over;
    // on equal taps the first stays.
    const int32_t taps = start.taps + edge.taps;
    if (to.depth < 0) {
        to = {from, edge.action, start.depth + 1, taps, to.view, to.store, to.goal, to.expanded};
        next.push_back(edge.to);
    } else if (to.depth == start.depth + 1 && taps < to.taps) {
        // Parent, action and taps describe one edge and change together; the depth is the same, so
        // the state is not queued again.
        to.parent = from;
        to.action = edge.action;
        to.taps = taps;
    }
}

Trail StateGraph::TrailTo(int32_t state) const {
    Trail t;
    t.view = Name(nodes_[static_cast<size_t>(state)].view);
    // The start has parent -1 and ends the walk, which gathers the actions last to first; hence
    // the reversal.
    for (int32_t n = state; Parent(n) >= 0; n = Parent(n)) t.actions.push_back(Name(nodes_[static_cast<size_t>(n)].action));
    std::reverse(t.actions.begin(), t.actions.end());
    return t;
}

std::vector<Trail> StateGraph::FaultTrails() const {
    std::vector<Trail> trails;
    for (const auto& [state, what] : faults_) {
        Trail t = TrailTo(state);
        t.actions.push_back(what);
        trails.push_back(std::move(t));
    }
    return trails;
}

int32_t StateGraph::ShortestGoal() const {
    int32_t best = -1;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& n = nodes_[i];
        if (!n.goal) continue;
        const Node* b = best < 0 ? nullptr : &nodes_[static_cast<size_t>(best)];
        // On equal depth and taps the goal found earlier stays.
        if (!b || n.depth < b->depth || (n.depth == b->depth && n.taps < b->taps)) best = static_cast<int32_t>(i);
    }
    return best;
}

// Walks the transitions backwards from every goal and every state not explored.
std::vector<char> StateGraph::CanReachGoal() const {
    std::vector<std::vector<int32_t>> into(nodes_.size());
    for (const Edge& e : edges_) into[static_cast<size_t>(e.to)].push_back(e.from);
    std::vector<char> alive(nodes_.size(), 0);
    std::deque<int32_t> queue;
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].goal || !nodes_[i].expanded) {
            // An unexplored state counts as alive because what lies beyond it is unknown. A 0 in
            // the result therefore means that everything reachable from that state was explored
            // and holds no goal.
            alive[i] = 1;
            queue.push_back(static_cast<int32_t>(i));
        }
    while (!queue.empty()) {
        int32_t n = queue.front();
        queue.pop_front();
        for (int32_t p : into[static_cast<size_t>(n)])
            if (!alive[static_cast<size_t>(p)]) {
                // Marked when queued, so each state enters the queue at most once and cycles come
                // to an end.
                alive[static_cast<size_t>(p)] = 1;
                queue.push_back(p);
            }
    }
    return alive;
}

}  // namespace solver
