#pragma once
// What a search found, and the report that prints it: the figures first, then each first
// dead end and fault with the actions from the start that reach it.
#include <cstddef>
#include <string>
#include <vector>

namespace solver {

class StateGraph;

/// A state of the search and the actions that first reached it.
struct Trail {
    std::vector<std::string> actions;  ///< from the start, one line each
    std::string view;                  ///< the view shown (or the scene, outside the game)
};

struct SearchResult {
    bool complete = false;          ///< every reachable state was explored
    bool finalReachable = false;
    int shortestActions = -1;       ///< search actions on the shortest way to the final screen
    int shortestTaps = -1;          ///< taps on that way (a lock worked to its answer is its taps)
    size_t states = 0;              ///< states explored
    size_t transitions = 0;
    size_t restartsPlayed = 0;      ///< distinct stores a quit and continue was played from
    size_t deadEnds = 0;            ///< states from which the final screen cannot be reached
    std::vector<Trail> firstDeadEnds;  ///< the dead ends whose parent was not one: the moment the ending was lost
    std::vector<Trail> faults;      ///< game errors and taps that never settle, with their actions
    std::vector<std::string> solution;  ///< the shortest way to the final screen
};

/// The result of a finished search over `graph`: finds its shortest ways, then its dead
/// ends (a bounded search counts a state not explored as one the ending may be reached
/// from), its faults and the shortest way to the final screen.
SearchResult ResultOf(StateGraph& graph, bool complete, size_t storesContinued);

/// The report as text: figures first, then each first dead end and fault with its actions.
std::string Report(const SearchResult& result, bool allDetails);

}  // namespace solver
