#pragma once
// The states the search has found and the transitions between them. A state is known by
// its snapshot's hash and numbered in the order found (the start is 0); actions and
// views are kept once each, by number, and so are the progress parts of the states' stores
// (game/hints/progress_part.h). The shortest ways are found once the search is done,
// breadth first over the transitions:
//
//     StateGraph graph(startHash, "MAE", false, progress);
//     auto [to, fresh] = graph.Add(hash, view, goal, progress);
//     graph.Connect(from, to, step);
//     graph.FindShortestWays();
//     Trail way = graph.TrailTo(to);
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tools/solver/report.h"
#include "tools/solver/step.h"

namespace solver {

class StateGraph {
public:
    /// A transition: the states it joins, its action (a name's number; see Action), its
    /// taps, and the item selected for it where a rule read the selection (0: none).
    struct Edge {
        int32_t from, to, action;
        int16_t taps, item;
    };

    /// A graph holding the start only; `startProgress` is the progress part of its store.
    StateGraph(uint64_t startHash, const std::string& startView, bool startIsGoal, const std::string& startProgress);

    /// The state of `hash`, added when it is new: its number, and whether it was new.
    std::pair<int32_t, bool> Add(uint64_t hash, const std::string& view, bool goal, const std::string& progress);
    /// A transition from `from` to `to` by the action of `step`.
    void Connect(int32_t from, int32_t to, const Step& step);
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

    /// Every transition, in the order found.
    const std::vector<Edge>& Edges() const { return edges_; }
    /// An action's line (Edge::action) and what it tapped.
    const std::string& Action(int32_t action) const { return Name(action); }
    const ActionTaps& Played(const Edge& edge) const { return plays_.at(edge.action); }
    /// The view a state shows.
    const std::string& View(int32_t state) const { return Name(nodes_[static_cast<size_t>(state)].view); }
    /// The number of the progress part of a state's store, and the part of a number.
    int32_t Store(int32_t state) const { return nodes_[static_cast<size_t>(state)].store; }
    const std::string& Progress(int32_t store) const { return stores_[static_cast<size_t>(store)]; }
    /// Distinct progress parts among the states.
    size_t Stores() const { return stores_.size(); }
    /// The number of a progress part, or -1 when no state has it.
    int32_t StoreNumber(const std::string& progress) const {
        auto it = storeIds_.find(progress);
        return it == storeIds_.end() ? -1 : it->second;
    }
    /// Whether every action from the state was tried.
    bool Expanded(int32_t state) const { return nodes_[static_cast<size_t>(state)].expanded; }

private:
    struct Node {
        int32_t parent = -1;  // on a shortest way from the start (set by FindShortestWays)
        int32_t action = -1;  // the action from the parent, an index into the names
        int32_t depth = -1;   // actions from the start, -1 until known
        int32_t taps = 0;
        int32_t view = -1;    // an index into the names
        int32_t store = -1;   // an index into the progress parts
        bool goal = false;
        bool expanded = false;
    };

    int32_t NameId(const std::string& name);
    int32_t StoreId(const std::string& progress);
    const std::string& Name(int32_t id) const { return names_[static_cast<size_t>(id)]; }
    void Reach(int32_t from, const Edge& edge, std::vector<int32_t>& next);

    std::vector<Node> nodes_;
    std::vector<Edge> edges_;
    std::unordered_map<uint64_t, int32_t> ids_;
    std::unordered_map<std::string, int32_t> nameIds_;
    std::vector<std::string> names_;
    std::unordered_map<int32_t, ActionTaps> plays_;  // by action name
    std::unordered_map<std::string, int32_t> storeIds_;
    std::vector<std::string> stores_;
    std::vector<std::pair<int32_t, std::string>> faults_;  // the state each happened in, and what
};

}  // namespace solver
