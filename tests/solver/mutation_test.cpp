// The solver catches a gate taken out: each case removes one remedy of the house's
// content design from a copy of the shipped scenes (or puts a spot where the design
// says it must not be), continues the game from the store the playthrough has just
// before the remedy matters, and expects the search to report the dead end that follows:
// at the start itself, or after the player's wrong choice while the right one still wins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/game_module.h"
#include "support/test_world.h"
#include "tools/solver/explorer.h"
#include "tools/solver/script_replay.h"

namespace hl::test {
namespace {
namespace fs = std::filesystem;

struct Mutation {
    const char* name;
    const char* file;     ///< under assets/scenes
    const char* remedy;   ///< text of the remedy, removed
    const char* replaced;
    int step;             ///< playthrough step the game is continued at
    const char* lostBy;   ///< nullptr: the start is lost; else the operation whose tap loses the ending
    friend void PrintTo(const Mutation& m, std::ostream* out) { *out << m.name; }
};

// Both overlays are pictures over live spots (the snow its falling flakes); without
// IgnoreTouch they swallow the taps.
const Mutation kMutations[] = {
    {"hearth flames block the pour", "game/overlays.yaml",
     "    image: pictures/house/DANRO/flames.svg\n    components: {IgnoreTouch: {}}\n",
     "    image: pictures/house/DANRO/flames.svg\n", 216, nullptr},
    {"falling snow blocks the roof", "game/overlays.yaml",
     "        image: pictures/pieces/motion/snow_wide.svg\n        components:\n          IgnoreTouch: {}\n",
     "        image: pictures/pieces/motion/snow_wide.svg\n        components:\n", 289, nullptr},
    // The cake box's ice spot only in the open cake box: a second one at the tub takes the
    // warmer before the fishing, and the number candle can never be fished up.
    {"cake ice spot also at the tub", "game/views/OKEMARU.yaml", "        tap: ItemManager.AKori\n",
     "        tap: ItemManager.AKori\n"
     "      - name: MisplacedCakeIce\n        position: [-230, -150]\n        size: [110, 100]\n"
     "        tap: ItemManager.ATKori2\n",
     273, "ItemManager.ATKori2"},
};

class SolverMutation : public ::testing::TestWithParam<Mutation> {};

TEST_P(SolverMutation, ReportsTheDeadEndItsRemedyPrevents) {
    const Mutation& m = GetParam();
    TestWorld copy;  // for its own temporary folder
    fs::copy(SourceDir() + "/assets", copy.AssetRoot(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::path file = fs::path(copy.AssetRoot()) / "scenes" / m.file;
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string scene = text.str();
    auto at = scene.find(m.remedy);
    ASSERT_NE(at, std::string::npos) << m.file << " no longer holds the remedy";
    scene.replace(at, std::string(m.remedy).size(), m.replaced);
    std::ofstream(file, std::ios::trunc) << scene;

    // The store comes from the shipped house, where the playthrough gets that far.
    play::GameSetup shipped{Hearthlight(), SourceDir() + "/assets"};
    play::GameSetup setup{Hearthlight(), copy.AssetRoot()};
    solver::SearchOptions options;
    options.threads = 2;
    {
        play::Game game(shipped);
        solver::PlayUntilStep(game, SourceDir() + "/tests/playthrough/house.script", m.step);
        options.startStore = game.Store().Entries();
    }
    solver::SearchResult r = solver::Search(setup, options);
    EXPECT_TRUE(r.complete);
    EXPECT_TRUE(r.faults.empty()) << solver::Report(r, false);
    if (!m.lostBy) {
        EXPECT_FALSE(r.finalReachable) << solver::Report(r, false);
        EXPECT_EQ(r.deadEnds, r.states) << "every state after the gate is lost";
        ASSERT_EQ(r.firstDeadEnds.size(), 1u) << solver::Report(r, false);
        EXPECT_TRUE(r.firstDeadEnds[0].actions.empty()) << "the start itself is the dead end";
        return;
    }
    EXPECT_TRUE(r.finalReachable) << "the right choice still wins";
    ASSERT_FALSE(r.firstDeadEnds.empty()) << solver::Report(r, false);
    // Each moment the ending is lost is that tap, or a quit while its sequence runs.
    for (const auto& dead : r.firstDeadEnds) {
        ASSERT_FALSE(dead.actions.empty());
        EXPECT_NE(dead.actions.back().find(m.lostBy), std::string::npos) << solver::Report(r, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Remedies, SolverMutation, ::testing::ValuesIn(kMutations), [](const auto& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
}  // namespace hl::test
