#include "tools/solver/hint_maker.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "game/hints/progress_part.h"
#include "game/navigation/move_manager.h"
#include "tools/solver/managers.h"
#include "tools/solver/milestone_choice.h"
#include "tools/solver/selection.h"

namespace solver {
namespace {

using hl::play::Game;

// A row still to make: its store, its milestone and the transitions from its calm state
// up to and including it, and the way once played.
struct RowWork {
    int32_t store = -1;
    Choice choice;
    hints::Way way;
    std::string fault;
};

bool AtFinalScreen(hl::World& world) {
    auto* m = Manager<MoveManager>(world);
    return m && m->OPENURL_Gamen && m->OPENURL_Gamen->IsShown();
}

void Calm(Game& game, const std::string& what) {
    if (!game.Settle().calm) throw std::runtime_error(what + " has not settled");
}

void TapOperation(Game& game, const std::string& operation) {
    for (const hl::play::Control& c : game.Controls())
        if (std::find(c.operations.begin(), c.operations.end(), operation) != c.operations.end()) {
            game.Tap(c);
            return Calm(game, operation);
        }
    throw std::runtime_error("no control for " + operation);
}

std::string SlotControl(Game& game, int slot) {
    for (const hl::play::Control& c : game.Controls())
        if (SlotOf(game.world(), c.object) == slot) return c.id;
    throw std::runtime_error("slot " + std::to_string(slot) + " cannot be tapped");
}

// The slot a transition needs selected: the one it names, or the one holding the item a
// rule read; 0 when it reads no selection.
int SlotNeeded(const ActionTaps& play, int item) { return play.slot ? play.slot : item ? (item - 1) % 10 + 1 : 0; }

// Plays one transition literally: the slot it needs selected first when another is (the
// search keeps the lowest selectable slot selected, a player the one tapped), then its
// controls, each tapped through the hit test and settled.
void PlayTransition(Game& game, const ActionTaps& play, int item, std::vector<std::string>& taps) {
    if (play.kind != ActionTaps::Kind::Tap && play.kind != ActionTaps::Kind::Answer)
        throw std::runtime_error("a quit on the way");
    const int slot = SlotNeeded(play, item);
    if (slot && Selected(game.world()) != slot) {
        taps.push_back(SlotControl(game, slot));
        game.Tap(taps.back());
        Calm(game, taps.back());
    }
    for (const std::string& id : play.controls) {
        if (!game.Tap(id)) throw std::runtime_error(id + " cannot be tapped");
        taps.push_back(id);
        Calm(game, id);
    }
}

// One game that plays rows' ways, each from its store continued.
class WayPlayer {
public:
    explicit WayPlayer(const hl::play::GameSetup& setup) : game_(setup) {}

    void Play(const StateGraph& graph, RowWork& row) {
        const auto& edges = graph.Edges();
        game_.Store().Assign(StoreOf(graph.Progress(row.store)));
        game_.Restart();
        TapOperation(game_, "TitleManager.PushLoadGame");
        for (int32_t e : row.choice.path) {
            const StateGraph::Edge& edge = edges[static_cast<size_t>(e)];
            row.way.emplace_back();
            PlayTransition(game_, graph.Played(edge), edge.item, row.way.back());
        }
        const StateGraph::Edge& last = edges[static_cast<size_t>(row.choice.path.back())];
        if (graph.IsGoal(last.to) ? !AtFinalScreen(game_.world())
                                  : hints::ProgressOf(game_.Store()) != graph.Progress(graph.Store(last.to)))
            throw std::runtime_error("played, the way does not reach the milestone's store");
    }

private:
    Game game_;
};

// Plays every row's way, the players side by side, each taking the next row not taken.
void PlayWays(const StateGraph& graph, const hl::play::GameSetup& setup, int threads, std::vector<RowWork>& rows) {
    std::atomic<size_t> next{0};
    auto work = [&] {
        WayPlayer player(setup);
        for (size_t i; (i = next.fetch_add(1)) < rows.size();) try {
                player.Play(graph, rows[i]);
            } catch (const std::exception& e) {
                rows[i].fault = e.what();
            }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
    work();
    for (auto& t : pool) t.join();
}

// Adds each row with its milestone and way, each distinct one listed once: the
// milestones in the order of their view, control, item and change, the ways in the order
// of their taps, so the numbers do not hang on the order the search found things in.
void FillTable(const StateGraph& graph, const std::vector<RowWork>& rows, MadeHints& made) {
    std::map<hints::Milestone, int> milestones;
    std::map<hints::Way, int> wayIds;
    for (const RowWork& row : rows)
        if (row.fault.empty()) {
            milestones.emplace(row.choice.milestone, 0);
            wayIds.emplace(row.way, 0);
        }
    std::map<std::string, const hints::Milestone*> keys;
    for (auto& [m, id] : milestones) {
        id = made.table.AddMilestone(m);
        if (!keys.emplace(hints::MilestoneKey(m), &m).second)
            made.faults.push_back("two milestones of key " + hints::MilestoneKey(m));
    }
    for (auto& [w, id] : wayIds) id = made.table.AddWay(w);
    for (const RowWork& row : rows) {
        const std::string& progress = graph.Progress(row.store);
        if (!row.fault.empty())
            made.faults.push_back("store " + progress + ": " + row.fault);
        else
            made.table.SetRow(progress, {milestones.at(row.choice.milestone), wayIds.at(row.way)});
    }
}

}  // namespace

hl::PrefEntries StoreOf(const std::string& progress) {
    hl::PrefEntries store;
    const auto keys = hints::ProgressKeys();
    for (size_t k = 0; k < keys.size() && k < progress.size(); ++k)
        store.emplace_back(std::string(keys[k]), progress[k] == '1' ? 1 : 0);
    store.emplace_back("KEY_DATE2", 1);
    std::sort(store.begin(), store.end());
    return store;
}

std::vector<int32_t> CalmStates(const StateGraph& graph, std::vector<std::string>& faults) {
    std::vector<int32_t> calm(graph.Stores(), -1);
    for (const StateGraph::Edge& e : graph.Edges()) {
        if (graph.Played(e).kind != ActionTaps::Kind::Quit) continue;
        int32_t& c = calm[static_cast<size_t>(graph.Store(e.from))];
        if (c >= 0 && c != e.to)
            faults.push_back("store " + graph.Progress(graph.Store(e.from)) + ": two states continue into different ones");
        c = e.to;
    }
    return calm;
}

MadeHints MakeHints(const StateGraph& graph, const GoalWays& ways, const hl::play::GameSetup& setup, int threads) {
    MadeHints made;
    const std::vector<int32_t> calm = CalmStates(graph, made.faults);
    const std::vector<std::vector<int32_t>> byStore = StatesByStore(graph, ways);
    Verdicts scratch(graph.States());
    std::vector<RowWork> rows;
    for (size_t s = 0; s < calm.size(); ++s) {
        const int32_t c = calm[s];
        if (c < 0 || graph.IsGoal(c)) continue;
        if (graph.Store(c) != static_cast<int32_t>(s))
            made.faults.push_back("store " + graph.Progress(static_cast<int32_t>(s)) + ": a continue restores another");
        else if (ways.Distance(c) < 0)
            made.faults.push_back("store " + graph.Progress(static_cast<int32_t>(s)) + ": the final screen cannot be reached");
        else
            rows.push_back({static_cast<int32_t>(s), ChooseMilestone(graph, ways, byStore[s], c, scratch), {}, {}});
    }
    PlayWays(graph, setup, threads, rows);
    FillTable(graph, rows, made);
    return made;
}

}  // namespace solver
