#pragma once
// The states the search has found and the transitions between them. A state is known by
// its snapshot's hash and numbered in the order found (the start is 0); actions and
// views are kept once each, by number. The shortest ways are found once the search is
// done, breadth first over the transitions:
//
//     StateGraph graph(startHash, "MAE", false);
//     auto [to, fresh] = graph.Add(hash, view, goal);
//     graph.Connect(from, to, "tap ...", 1);
//     graph.FindShortestWays();
//     Trail way = graph.TrailTo(to);
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tools/solver/report.h"

namespace solver {

class StateGraph {
public:
    /// A graph holding the start only.
    StateGraph(uint64_t startHash, const std::string& startView, bool startIsGoal);

    /// The state of `hash`, added when it is new: its number, and whether it was new.
    std::pair<int32_t, bool> Add(uint64_t hash, const std::string& view, bool goal);
    /// A transition from `from` to `to` by `action`, which took `taps` taps.
    void Connect(int32_t from, int32_t to, const std::string& action, int taps);
    /// Marks a state played: every action from it was tried.
    void MarkExpanded(int32_t state) { nodes_[static_cast<size_t>(state)].expanded = true; }
    /// An action from `state` that failed, with what went wrong.
    void AddFault(int32_t state, const std::string& what) { faults_.emplace_back(state, what); }

    bool IsGoal(int32_t state) const { return nodes_[static_cast<size_t>(state)].goal; }
    size_t States() const { return nodes_.size(); }
    size_t Transitions() const { return edges_.size(); }
    /// Every state's number by its hash (the players read it to skip packing known states).
    const std::unordered_map<uint64_t, int32_t>& Known() const { return ids_; }

    /// Finds the shortest way (in actions; fewest taps among those) from the start to
    /// every state; TrailTo, Shortest and the depths below follow it.
    void FindShortestWays();
    /// The actions of the shortest way to `state`, and the view it shows.
    Trail TrailTo(int32_t state) const;
    /// The trail of each fault: the way to its state, then the failed action.
    std::vector<Trail> FaultTrails() const;
    /// The goal state with the shortest way (fewest taps among equals), or -1 when none.
    int32_t ShortestGoal() const;
    int32_t Depth(int32_t state) const { return nodes_[static_cast<size_t>(state)].depth; }
    int32_t Taps(int32_t state) const { return nodes_[static_cast<size_t>(state)].taps; }
    /// The state before `state` on its shortest way, or -1 for the start.
    int32_t Parent(int32_t state) const { return nodes_[static_cast<size_t>(state)].parent; }

    /// For each state, whether a goal or a state not explored can be reached from it.
    std::vector<char> CanReachGoal() const;

private:
    struct Node {
        int32_t parent = -1;  // on a shortest way from the start (set by FindShortestWays)
        int32_t action = -1;  // the action from the parent, an index into the names
        int32_t depth = -1;   // actions from the start, -1 until known
        int32_t taps = 0;
        int32_t view = -1;    // an index into the names
        bool goal = false;
        bool expanded = false;
    };
    struct Edge {
        int32_t from, to, action, taps;
    };

    int32_t NameId(const std::string& name);
    const std::string& Name(int32_t id) const { return names_[static_cast<size_t>(id)]; }
    void Reach(int32_t from, const Edge& edge, std::vector<int32_t>& next);

    std::vector<Node> nodes_;
    std::vector<Edge> edges_;
    std::unordered_map<uint64_t, int32_t> ids_;
    std::unordered_map<std::string, int32_t> nameIds_;
    std::vector<std::string> names_;
    std::vector<std::pair<int32_t, std::string>> faults_;  // the state each happened in, and what
};

}  // namespace solver
