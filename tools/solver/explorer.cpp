#include "tools/solver/explorer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

#include "tools/solver/packed_state.h"
#include "tools/solver/player.h"
#include "tools/solver/restart_cache.h"
#include "tools/solver/state_graph.h"

namespace solver {
namespace {

using Players = std::vector<std::unique_ptr<Player>>;
// States still to play: each one's number in the graph and its packed snapshot.
using Pending = std::vector<std::pair<int32_t, std::string>>;

// The states still to play lie on a stack, played a chunk at a time from its top, so the
// search goes deep first and holds about depth times breadth snapshots (a breadth-first
// layer of this game would not fit in memory). Shortest ways are found on the
// transitions afterwards.
constexpr size_t kChunk = 512;

Pending TakeChunk(Pending& pending) {
    const size_t take = std::min(pending.size(), kChunk);
    Pending chunk(std::make_move_iterator(pending.end() - static_cast<long>(take)), std::make_move_iterator(pending.end()));
    pending.resize(pending.size() - take);
    return chunk;
}

// Plays every state of the chunk but the final screen, the players side by side, one
// thread each. Each takes the next state not yet taken, so none waits while another has
// many. The graph is only read meanwhile.
std::vector<std::vector<Step>> PlayChunk(const Players& players, const StateGraph& graph, const Pending& chunk) {
    std::vector<std::vector<Step>> steps(chunk.size());
    std::vector<std::string> errors(players.size());
    std::atomic<size_t> next{0};
    auto work = [&](size_t w) {
        try {
            for (size_t i; (i = next.fetch_add(1)) < chunk.size();)
                if (!graph.IsGoal(chunk[i].first)) steps[i] = players[w]->Expand(chunk[i].second);
        } catch (const std::exception& e) {
            errors[w] = e.what();
        }
    };
    std::vector<std::thread> pool;
    for (size_t w = 1; w < players.size(); ++w) pool.emplace_back(work, w);
    work(0);
    for (auto& t : pool) t.join();
    for (const auto& e : errors)
        if (!e.empty()) throw std::runtime_error("a state could not be played again: " + e);
    return steps;
}

// Adds the steps played from `from` to the graph, and each new state to the stack until
// the graph holds more than `maxStates` (0: no bound); from then on `bounded` is set.
void AddSteps(StateGraph& graph, int32_t from, std::vector<Step>& steps, size_t maxStates, Pending& pending,
              bool& bounded) {
    graph.MarkExpanded(from);
    for (Step& s : steps) {
        if (!s.fault.empty()) {
            graph.AddFault(from, s.action + ": " + s.fault);
            continue;
        }
        auto [to, fresh] = graph.Add(s.hash, s.view, s.goal, s.progress);
        if (fresh) {
            if (maxStates && graph.States() > maxStates) bounded = true;
            if (!bounded) pending.emplace_back(to, std::move(s.state));
        }
        graph.Connect(from, to, s);
    }
}

}  // namespace

SearchResult Search(const hl::play::GameSetup& setup, const SearchOptions& options) {
    RestartCache restarts;
    Players players;
    players.push_back(std::make_unique<Player>(setup, options, restarts));
    const hl::play::Snapshot start = players[0]->Start();
    const StatePacker packer(start);
    StateGraph graph(start.Hash(), players[0]->View(), players[0]->AtGoal(), players[0]->Progress());
    for (int i = 1; i < std::max(1, options.threads); ++i) players.push_back(std::make_unique<Player>(setup, options, restarts));
    for (auto& p : players) p->Share(packer, graph.Known());

    bool bounded = false;
    Pending pending{{0, packer.Pack(start)}};
    while (!pending.empty()) {
        Pending chunk = TakeChunk(pending);
        std::vector<std::vector<Step>> steps = PlayChunk(players, graph, chunk);
        for (size_t i = 0; i < chunk.size(); ++i) AddSteps(graph, chunk[i].first, steps[i], options.maxStates, pending, bounded);
        if (options.progress) options.progress(graph.States(), restarts.Size(), pending.size());
    }
    SearchResult result = ResultOf(graph, !bounded, restarts.Size());
    players.clear();
    if (options.finished) options.finished(graph);
    return result;
}

}  // namespace solver
