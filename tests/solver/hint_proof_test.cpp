// The hint proof catches a wrong table. From the store the playthrough has at step 245
// (both balls in hand: 72 stores left), the table the solver makes proves with no fault,
// and each fault planted in a copy of it is reported with the store of its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/game_module.h"
#include "support/test_world.h"
#include "tools/solver/explorer.h"
#include "tools/solver/goal_ways.h"
#include "tools/solver/hint_maker.h"
#include "tools/solver/hint_proof.h"
#include "tools/solver/script_replay.h"

namespace hl::test {
namespace {

using hints::HintTable;

// The milestone that brings up the final screen, many milestones away from the start.
int EndMilestone(const HintTable& t) {
    for (size_t m = 0; m < t.Milestones().size(); ++m)
        if (t.Milestones()[m].end) return static_cast<int>(m);
    return -1;
}

struct Planted {
    const char* name;
    /// Changes the table; returns the store of the row the proof must name.
    std::function<std::string(HintTable&, const std::string& start)> plant;
    const char* says;  ///< in the fault; nullptr: no fault at all
};

const Planted kPlanted[] = {
    {"AsMade", [](HintTable&, const std::string& start) { return start; }, nullptr},
    {"RowMissing",
     [](HintTable& t, const std::string& start) {
         t.RemoveRow(start);
         return start;
     },
     "no row for its store"},
    // The last milestone, as if the final door were next: nothing from here plays it.
    {"MilestoneFarAhead",
     [](HintTable& t, const std::string& start) {
         hints::Hint h = t.Rows().at(start);
         h.milestone = EndMilestone(t);
         t.SetRow(start, h);
         return start;
     },
     "does not reach the milestone on a shortest way from the calm state"},
    // The right milestone, with a way one action too long.
    {"WayOfAnotherLength",
     [](HintTable& t, const std::string& start) {
         hints::Hint h = t.Rows().at(start);
         hints::Way way = t.Ways()[static_cast<size_t>(h.way)];
         way.insert(way.begin(), way.front());
         h.way = t.AddWay(way);
         t.SetRow(start, h);
         return start;
     },
     "its way of"},
    {"RowForAStoreNoStateHas",
     [](HintTable& t, const std::string& start) {
         std::string ghost = start;
         for (char& c : ghost) c = c == '0' ? '1' : '0';
         t.SetRow(ghost, t.Rows().at(start));
         return ghost;
     },
     "a row for a store no state has"},
};

TEST(HintProof, ReportsEachPlantedFaultWithItsStore) {
    play::GameSetup setup{Hearthlight(), SourceDir() + "/assets"};
    solver::SearchOptions options;
    options.threads = 2;
    {
        play::Game game(setup);
        solver::PlayUntilStep(game, SourceDir() + "/tests/playthrough/house.script", 245);
        options.startStore = game.Store().Entries();
    }
    std::vector<solver::HintProof> proofs;
    std::vector<std::string> stores, madeFaults;
    size_t rows = 0;
    options.finished = [&](const solver::StateGraph& graph) {
        const solver::GoalWays ways(graph);
        const solver::MadeHints made = solver::MakeHints(graph, ways, setup, options.threads);
        madeFaults = made.faults;
        rows = made.table.Rows().size();
        const std::string start = graph.Progress(graph.Store(0));
        for (const Planted& p : kPlanted) {
            HintTable copy = made.table;
            stores.push_back(p.plant(copy, start));
            proofs.push_back(solver::ProveHints(graph, ways, copy, graph.States()));
        }
    };
    const solver::SearchResult r = solver::Search(setup, options);
    ASSERT_TRUE(r.complete);
    EXPECT_EQ(madeFaults, std::vector<std::string>{});
    ASSERT_EQ(proofs.size(), std::size(kPlanted));
    EXPECT_EQ(rows, r.restartsPlayed) << "a row for every store continued from";
    for (size_t i = 0; i < proofs.size(); ++i) {
        const solver::HintProof& proof = proofs[i];
        SCOPED_TRACE(kPlanted[i].name);
        const std::string report = solver::HintProofReport(proof);
        if (!kPlanted[i].says) {
            EXPECT_EQ(proof.faultCount, 0u) << report;
            EXPECT_EQ(proof.storesCovered, rows);
            EXPECT_GT(proof.statesChecked, 0u);
            EXPECT_LT(proof.statesChecked, r.states) << "every state but the final screen's";
            continue;
        }
        const bool named = std::any_of(proof.faults.begin(), proof.faults.end(), [&](const std::string& f) {
            return f.rfind("store " + stores[i], 0) == 0 && f.find(kPlanted[i].says) != std::string::npos;
        });
        EXPECT_TRUE(named) << report.substr(0, 2000);
    }
}

}  // namespace
}  // namespace hl::test
