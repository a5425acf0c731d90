/*
 * Turns an explored state graph into a SearchResult and prints that result as text. ResultOf has
 * the graph find its shortest ways before it asks for fault trails, the way to the goal and the
 * dead ends. Report reads the finished result alone, so it needs no graph.
 */
#include "tools/solver/report.h"

#include <algorithm>
#include <sstream>

#include "tools/solver/state_graph.h"

namespace solver {
namespace {

// The shortest way to the final screen, when there is one.
void AddShortestWay(const StateGraph& graph, SearchResult& result) {
    const int32_t best = graph.ShortestGoal();
    // A negative index means no goal state: finalReachable stays false and both shortest counts
    // stay -1.
    if (best < 0) return;
    result.finalReachable = true;
    result.shortestActions = graph.Depth(best);
    result.shortestTaps = graph.Taps(best);
    result.solution = graph.TrailTo(best).actions;
}

// Counts the dead ends, and keeps the trail of each whose parent was not one.
void AddDeadEnds(const StateGraph& graph, SearchResult& result) {
    const std::vector<char> alive = graph.CanReachGoal();
    for (size_t i = 0; i < alive.size(); ++i) {
        if (alive[i]) continue;
        ++result.deadEnds;
        const int32_t parent = graph.Parent(static_cast<int32_t>(i));
        // A dead state without a parent is kept too, as nothing before it could have lost the
        // ending. With state 0 alive, 1 reached from 0 and 2 from 1, both dead, deadEnds is 2 but
        // only the trail to 1 is kept.
        if (parent < 0 || alive[static_cast<size_t>(parent)])
            result.firstDeadEnds.push_back(graph.TrailTo(static_cast<int32_t>(i)));
    }
}

void PrintTrail(std::ostringstream& out, const char* what, size_t n, const Trail& t) {
    out << "\n" << what << " " << n << " (" << t.actions.size() << " actions, ending in " << (t.view.empty() ? "?" : t.view) << "):\n";
    for (size_t i = 0; i < t.actions.size(); ++i) out << "  " << i + 1 << ". " << t.actions[i] << "\n";
}

void PrintFigures(std::ostringstream& out, const SearchResult& r) {
    out << "search: " << (r.complete ? "complete" : "bounded (not every state explored)") << "\n";
    out << "states explored: " << r.states << ", transitions: " << r.transitions
        << ", stores continued from: " << r.restartsPlayed << "\n";
    out << "final screen reachable: " << (r.finalReachable ? "yes" : "no") << "\n";
    if (r.finalReachable)
        out << "shortest way to it: " << r.shortestActions << " actions (" << r.shortestTaps << " taps)\n";
    out << "dead ends: " << r.deadEnds << " (" << r.firstDeadEnds.size() << " where the ending was lost)\n";
    out << "faults: " << r.faults.size() << "\n";
}

}  // namespace

SearchResult ResultOf(StateGraph& graph, bool complete, size_t storesContinued) {
    SearchResult result;
    result.complete = complete;
    result.states = graph.States();
    result.transitions = graph.Transitions();
    result.restartsPlayed = storesContinued;
    graph.FindShortestWays();
    result.faults = graph.FaultTrails();
    AddShortestWay(graph, result);
    AddDeadEnds(graph, result);
    return result;
}

std::string Report(const SearchResult& r, bool allDetails) {
    std::ostringstream out;
    PrintFigures(out, r);
    // Without allDetails at most ten trails are printed: of 14, ten appear and the line below says
    // 4 more. Faults are listed in full either way.
    size_t shown = allDetails ? r.firstDeadEnds.size() : std::min<size_t>(r.firstDeadEnds.size(), 10);
    for (size_t i = 0; i < shown; ++i) PrintTrail(out, "dead end", i + 1, r.firstDeadEnds[i]);
    if (shown < r.firstDeadEnds.size()) out << "\n(" << r.firstDeadEnds.size() - shown << " more; --all lists them)\n";
    for (size_t i = 0; i < r.faults.size(); ++i) PrintTrail(out, "fault", i + 1, r.faults[i]);
    // The solution is empty when the final screen was not reached, so its heading is left out as
    // well.
    if (allDetails && r.finalReachable) {
        out << "\nshortest solution:\n";
        for (size_t i = 0; i < r.solution.size(); ++i) out << "  " << i + 1 << ". " << r.solution[i] << "\n";
    }
    return out.str();
}

}  // namespace solver
