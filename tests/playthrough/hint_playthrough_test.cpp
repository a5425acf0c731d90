// The hint-only playthrough: from a new game to the final screen on the shipped hint table
// alone. Each time the game looks up the store's hint, quits and continues (the calm state
// a hint's steps start from) and taps the steps literally through the hit test, and
// nothing else. The table names only the scenes' own views and controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "game/game_module.h"
#include "game/hints/hint_check.h"
#include "game/hints/hint_file.h"
#include "game/hints/progress_part.h"
#include "game/navigation/move_manager.h"
#include "platform/core/component_lookup.h"
#include "platform/play/game.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

std::string TablePath() { return SourceDir() + "/assets/" + std::string(hints::kHintTableFile); }

bool AtFinalScreen(World& world) {
    auto* m = world.SceneName() == "GameScene" ? FindComponent<MoveManager>(world) : nullptr;
    return m && m->OPENURL_Gamen && m->OPENURL_Gamen->IsShown();
}

// Taps the control bound to `operation` and settles; false when none is there.
bool TapOperation(play::Game& game, const std::string& operation) {
    for (const play::Control& c : game.Controls())
        if (std::find(c.operations.begin(), c.operations.end(), operation) != c.operations.end()) {
            game.Tap(c);
            return game.Settle().calm;
        }
    return false;
}

// The store a milestone leaves behind.
std::string After(const std::string& progress, const hints::Milestone& m) {
    std::string after = progress;
    for (const hints::KeyChange& c : m.changes) after[static_cast<size_t>(c.key)] = c.value ? '1' : '0';
    return after;
}

TEST(HintPlaythrough, TheHintsAloneLeadFromANewGameToTheFinalScreen) {
    hints::HintTable table;
    ASSERT_EQ(hints::ReadHintTable(TablePath(), table), std::vector<std::string>{});
    play::Game game({Hearthlight(), SourceDir() + "/assets"});
    ASSERT_TRUE(TapOperation(game, "TitleManager.PushNewGame"));
    int played = 0;
    // Each hint moves the progress on; the table has fewer milestones than this.
    for (; !AtFinalScreen(game.world()) && played < 500; ++played) {
        const std::string store = hints::ProgressOf(game.Store());
        const hints::Lookup hint = table.Find(store);
        ASSERT_TRUE(hint.milestone && hint.exact) << "hint " << played + 1 << ": no row for store " << store;
        game.Restart();
        ASSERT_TRUE(TapOperation(game, "TitleManager.PushLoadGame")) << "store " << store << ": no continue";
        for (size_t a = 0; a < hint.way->size(); ++a)
            for (const std::string& id : (*hint.way)[a]) {
                ASSERT_TRUE(game.Tap(id)) << "store " << store << ", step " << a + 1 << ": " << id << " cannot be tapped";
                ASSERT_TRUE(game.Settle().calm) << "store " << store << ", step " << a + 1 << ": " << id;
            }
        if (hint.milestone->end) {
            ASSERT_TRUE(AtFinalScreen(game.world())) << "store " << store << ": the last hint shows no final screen";
        } else {
            ASSERT_EQ(hints::ProgressOf(game.Store()), After(store, *hint.milestone))
                << "store " << store << ": the steps did not play the milestone";
        }
    }
    ASSERT_TRUE(AtFinalScreen(game.world()));
    std::cout << "hint playthrough: " << played << " hints played, faults: 0\n";
}

TEST(HintPlaythrough, TheTableNamesTheScenesOwnViewsAndControls) {
    play::Game game({Hearthlight(), SourceDir() + "/assets"});
    ASSERT_TRUE(game.world().LoadSceneNow("GameScene"));
    EXPECT_EQ(hints::CheckHintTable(TablePath(), game.world()), std::vector<std::string>{});
}

}  // namespace
}  // namespace hl::test
