// The hint-only playthrough: from a new game to the final screen on the shipped hint table
// alone. Each time the player opens the hint panel from the menu and reads all three tiers,
// quits and continues (the calm state a hint's steps start from) and taps the steps
// literally through the hit test, and nothing else; the ending counts the hints. The table
// names only the scenes' own views and controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "game/game_module.h"
#include "game/hints/hint_check.h"
#include "game/hints/hint_file.h"
#include "game/hints/hint_ladder.h"
#include "game/hints/hint_marks.h"
#include "game/hints/hint_words.h"
#include "game/hints/progress_part.h"
#include "game/navigation/move_manager.h"
#include "platform/core/asset_files.h"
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

std::string Text(play::Game& game, const char* object) { return game.world().Find(object)->text->text; }

// Opens the hint panel from the menu, climbs to tier 3 and closes it with the back key;
// what each tier said, or a fault.
std::string ReadHintPanel(play::Game& game, std::string tiers[3]) {
    if (!TapOperation(game, "MoveManager.AAAAMenu_open") || !TapOperation(game, "HintPanel.Open")) return "no hint entry";
    for (int more = 0; more < 2; ++more)
        if (!TapOperation(game, "HintPanel.More")) return "no More at tier " + std::to_string(more + 1);
    if (!game.world().Find("HintHow")->IsShown()) return "tier 3 is not shown where the ad failed";
    tiers[0] = Text(game, "HintWhere"), tiers[1] = Text(game, "HintWhat"), tiers[2] = Text(game, "HintHow");
    game.PressBack();
    game.PressBack();
    game.Settle();
    return game.world().Find("Menu")->IsShown() ? "the back key left the menu open" : "";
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
    std::string text, why;
    ASSERT_TRUE(ReadRegularFile(SourceDir() + "/assets/" + std::string(hints::kHintWordsFile), kMaxTextFileBytes, text, why));
    std::vector<std::string> problems;
    const hints::HintWords words = hints::ParseHintWords("house.words", text, problems);
    ASSERT_EQ(problems, std::vector<std::string>{});
    // Where the ad fails to load, tier 3 is free, as the walkthrough is.
    play::Game game({Hearthlight(), SourceDir() + "/assets", ads::AdMode::FailLoad});
    ASSERT_TRUE(TapOperation(game, "TitleManager.PushNewGame"));
    int played = 0, counted = 0, beyond = 0;
    const hints::Milestone* last = nullptr;
    // Each hint moves the progress on; the table has fewer milestones than this.
    for (; !AtFinalScreen(game.world()) && played < 500; ++played) {
        const std::string store = hints::ProgressOf(game.Store());
        const hints::Lookup hint = table.Find(store);
        ASSERT_TRUE(hint.milestone && hint.exact) << "hint " << played + 1 << ": no row for store " << store;
        std::string tiers[3];
        ASSERT_EQ(ReadHintPanel(game, tiers), "") << "store " << store;
        EXPECT_NE(tiers[0], hints::kNoHint) << "store " << store;
        const hints::MilestoneWords* w = words.Of(hints::MilestoneKey(*hint.milestone));
        ASSERT_TRUE(w) << hints::MilestoneKey(*hint.milestone);
        if (tiers[2] != w->how) {
            ++beyond;  // its view is still unseen: the panel names the door to it
            EXPECT_TRUE(tiers[2].rfind("Go to ", 0) == 0 && !hint.milestone->view.empty() &&
                        !hints::Seen(game.Store(), hint.milestone->view))
                << "store " << store << ": " << tiers[2];
        }
        counted += hint.milestone != last;
        last = hint.milestone;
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
    EXPECT_EQ(hints::HintsUsed(game.Store()), counted);
    EXPECT_EQ(Text(game, "EscapedLine"), hints::EscapedLine(counted));
    std::cout << "hint playthrough: " << played << " hints played, each read on the panel (" << beyond
              << " pointing beyond a door to an unseen view), " << counted << " counted, faults: 0\n";
}

TEST(HintPlaythrough, TheTableNamesTheScenesOwnViewsAndControls) {
    play::Game game({Hearthlight(), SourceDir() + "/assets"});
    ASSERT_TRUE(game.world().LoadSceneNow("GameScene"));
    EXPECT_EQ(hints::CheckHintTable(TablePath(), game.world()), std::vector<std::string>{});
}

}  // namespace
}  // namespace hl::test
