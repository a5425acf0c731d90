// The hint panel on the shipped game: the ladder tier by tier from the menu, tier 3 behind
// the walkthrough's ad (free where it failed), the back key closing it, the walkthrough
// opening on the next step's page, the views seen and the hints counted for the ending.
#include "game/menu/hint_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/game_module.h"
#include "game/hints/hint_ladder.h"
#include "game/hints/hint_marks.h"
#include "game/hints/progress_part.h"
#include "game/menu/settings_panel.h"
#include "game/navigation/move_manager.h"
#include "platform/core/component_lookup.h"
#include "platform/play/game.h"
#include "platform/play/game_script.h"
#include "progress/progress_keys.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Runs the real game on its shipped assets and steers it as a player would, by tapping controls
// found through the operation they are bound to and pressing back. What the panel shows is read
// from scene objects by name, while progress, settings and hint counts are read or written in the
// game's store. Each test builds its own game, and the ad mode it picks decides how tier 3 and the
// walkthrough are reached: free when the ad fails to load, behind an offer when it fills.
class HintGame {
public:
    // Step 0 starts a new game from the title; a higher step replays the house script up to the
    // line marker of that number, such as "# 120.", and skips the title taps.
    explicit HintGame(ads::AdMode ads, int step = 0, const std::string& assets = SourceDir() + "/assets")
        : game({Hearthlight(), assets, ads}) {
        if (step > 0) {
            play::PlayScriptUntil(game, SourceDir() + "/tests/playthrough/house.script", "# " + std::to_string(step) + ".");
            return;
        }
        Tap("TitleManager.PushNewGame");
        CloseAd();
    }
    // Taps the reachable control bound to `operation` and settles.
    void Tap(const std::string& operation) {
        // Only the first matching control is tapped, even if several share the operation.
        for (const play::Control& c : game.Controls())
            if (std::find(c.operations.begin(), c.operations.end(), operation) != c.operations.end()) {
                game.Tap(c);
                game.Settle();
                return;
            }
        // Records a failure without stopping the test, so later checks still run and may fail as a
        // consequence.
        ADD_FAILURE() << "no control for " << operation;
    }
    // May be called when no ad is up: the tap then finds nothing and there is no settling.
    void CloseAd() {
        if (game.Tap(play::kAdCloseId)) game.Settle();
    }
    void OpenHint() {
        Tap("MoveManager.AAAAMenu_open");
        Tap("HintPanel.Open");
    }
    bool Shown(const char* name) { return game.world().Find(name)->IsShown(); }
    // Reads the text even while the object is hidden, which lets a test check a tier before it is
    // revealed. The object must exist and carry a text.
    std::string Text(const char* name) { return game.world().Find(name)->text->text; }
    play::Game game;
};

TEST(HintPanel, ClimbsTierByTierAndTheBackKeyClosesIt) {
    HintGame g(ads::AdMode::FailLoad);
    g.OpenHint();
    ASSERT_TRUE(g.Shown("HintWindow"));
    // A new game has seen the front wall alone: the present's lock lies on the rear wall.
    EXPECT_EQ(g.Text("HintWhere"), "Something in the living room\nstill needs you");
    EXPECT_EQ(g.Text("HintWhat"), "Try the back arrow on the front wall");
    EXPECT_FALSE(g.Shown("HintWhat"));
    g.Tap("HintPanel.More");
    EXPECT_TRUE(g.Shown("HintWhat"));
    EXPECT_FALSE(g.Shown("HintHow"));
    g.Tap("HintPanel.More");
    EXPECT_TRUE(g.Shown("HintHow")) << "the ad failed to load: tier 3 is free";
    EXPECT_FALSE(g.Shown("HintMore"));
    EXPECT_EQ(g.Text("HintHow"), "Go to the front wall and tap the back arrow.");
    // Back closes one layer at a time: first the hint window, with the menu still open behind it,
    // then the menu.
    g.game.PressBack();
    EXPECT_FALSE(g.Shown("HintWindow"));
    EXPECT_TRUE(g.Shown("Menu"));
    g.game.PressBack();
    EXPECT_FALSE(g.Shown("Menu"));
}

TEST(HintPanel, WithLargeTextTiersTwoAndThreeTakeTurnsInTheLargeBox) {
    HintGame g(ads::AdMode::FailLoad);
    // Written before the panel opens, since the test expects the layout to follow the setting at
    // each opening.
    g.game.Store().SetInt(progress::kLargeTextSetting, 1);
    g.OpenHint();
    const GameObject& what = *g.game.world().Find("HintWhat");
    const GameObject& box = *g.game.world().Find("HintLargeBox");
    EXPECT_EQ(what.LocalPosition().y, box.LocalPosition().y);
    EXPECT_FLOAT_EQ(what.text->size, 28 * SettingsPanel::kLargeTextScale);
    g.Tap("HintPanel.More");
    EXPECT_TRUE(g.Shown("HintWhat"));
    g.Tap("HintPanel.More");
    EXPECT_TRUE(g.Shown("HintHow"));
    EXPECT_FALSE(g.Shown("HintWhat")) << "tier 3 takes tier 2's place";
    g.game.PressBack();
    g.game.Store().SetInt(progress::kLargeTextSetting, 0);
    // The back press closed only the hint window, so the menu is still there and the panel can be
    // opened without OpenHint.
    g.Tap("HintPanel.Open");
    EXPECT_NE(what.LocalPosition().y, box.LocalPosition().y) << "back in its own box";
    EXPECT_FLOAT_EQ(what.text->size, 28);
}

TEST(HintPanel, TierThreeWaitsForTheWalkthroughsAdAndBothStayOpen) {
    HintGame g(ads::AdMode::Fill);
    g.OpenHint();
    g.Tap("HintPanel.More");
    // With an ad available, the second More brings up the offer instead of tier 3; the text
    // appears only after the ad is watched and closed.
    g.Tap("HintPanel.More");
    EXPECT_TRUE(g.Shown("HintOffer"));
    EXPECT_FALSE(g.Shown("HintHow"));
    g.Tap("HintPanel.Watched");
    g.CloseAd();
    EXPECT_TRUE(g.Shown("HintHow"));
    EXPECT_FALSE(g.Shown("HintOffer"));
    g.game.PressBack();
    g.Tap("MoveManager.AAAAKouryaku_Check");
    EXPECT_TRUE(g.Shown("WalkthroughPage")) << "the walkthrough opens without a second ad";
    EXPECT_FALSE(g.Shown("WalkthroughOffer"));
}

TEST(HintPanel, TheWalkthroughOpensOnThePageOfTheNextStep) {
    HintGame g(ads::AdMode::FailLoad, 120);
    const int step = NextWalkthroughStep(g.game.world());
    // Makes sure the replay really got far into the game, so that an early page cannot pass for
    // the right one.
    ASSERT_GT(step, 100);
    g.Tap("MoveManager.AAAAMenu_open");
    g.Tap("MoveManager.AAAAKouryaku_Check");
    ASSERT_TRUE(g.Shown("WalkthroughPage"));
    const MoveManager& m = *FindComponent<MoveManager>(g.game.world());
    // KouryakuPage_In counts from 0, so the failure message below adds 1.
    const PictureRef page = m.Kouryaku_Sp[static_cast<size_t>(m.KouryakuPage_In)];
    EXPECT_EQ(g.game.world().Find("WalkthroughPage")->image->picture, page);
    bool holds = false;
    for (const PictureTextLine& line : page->lines)
        holds |= line.text.find(std::to_string(step) + ". ") != std::string::npos;
    EXPECT_TRUE(holds) << "page " << m.KouryakuPage_In + 1 << " does not hold step " << step;
}

TEST(HintPanel, RecordsTheViewsSeenAndCountsEachPuzzleOnce) {
    HintGame g(ads::AdMode::FailLoad);
    EXPECT_TRUE(hints::Seen(g.game.Store(), "MAE"));
    EXPECT_FALSE(hints::Seen(g.game.Store(), "DANRO"));
    g.Tap("MoveManager.ADanro");
    EXPECT_TRUE(hints::Seen(g.game.Store(), "DANRO"));
    // Nothing is solved between the two openings, so both concern the same puzzle and count as one
    // hint; opening the panel is enough, without tapping More.
    for (int open = 0; open < 2; ++open) {
        g.OpenHint();
        g.game.PressBack();
        g.game.PressBack();
    }
    EXPECT_EQ(hints::HintsUsed(g.game.Store()), 1);
    // A count above one makes the ending use the plural line.
    g.game.Store().SetInt(hints::kHintsUsedKey, 3);
    FindComponent<MoveManager>(g.game.world())->Call("congratulation");
    EXPECT_EQ(g.Text("EscapedLine"), "Escaped with 3 hints");
}

TEST(HintPanel, AStoreTheTableDoesNotKnowGetsTheNearestSoundHintOrTheWalkthroughLine) {
    // Hand-edited saves: one key off a new game's (its hint still holds there), and every
    // other progress key set (no reachable store lies near).
    for (bool far : {false, true}) {
        SCOPED_TRACE(far ? "far" : "near");
        HintGame g(ads::AdMode::FailLoad);
        // Visits indexes 0, 2, 4 and so on: the far case sets each key visited, the near case only
        // KEY_T12OPEN.
        for (size_t k = 0; k < hints::ProgressKeys().size(); k += 2)
            if (far || hints::ProgressKeys()[k] == "KEY_T12OPEN") g.game.Store().SetInt(hints::ProgressKeys()[k], 1);
        // The keys were changed under a running game; restarting and loading makes the game start
        // from them.
        g.game.Restart();
        g.Tap("TitleManager.PushLoadGame");
        g.OpenHint();
        // Far must show the no-hint line and near must not, so one comparison covers both cases.
        EXPECT_EQ(g.Text("HintWhere") == hints::kNoHint, far) << g.Text("HintWhere");
        EXPECT_EQ(g.Shown("HintMore"), !far);
    }
}

TEST(HintPanel, ATableThatDoesNotMatchTheScenesIsRefusedAtLoadWithItsPlace) {
    namespace fs = std::filesystem;
    // Used for its asset directory, so the shipped table stays untouched; declared before the
    // game, it also outlives it.
    TestWorld copy;
    fs::copy(SourceDir() + "/assets", copy.AssetRoot(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::string table = copy.AssetRoot() + "/hints/house.hints";
    std::ifstream in(table);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), line, out;
    in.close();
    // Searching with the leading newline finds the entry only at the start of a line; adding 1
    // steps over that newline, which therefore survives the replacement.
    const size_t at = text.find("\ncontrol 0 ") + 1;
    text.replace(at, text.find('\n', at) - at, "control 0 ViewWindow/ViewBoard/View_MAE/MAE_Chimney");
    // The temporary stream is closed at the end of this statement, so the table is fully written
    // before the game loads it.
    std::ofstream(table) << text;
    HintGame g(ads::AdMode::FailLoad, 0, copy.AssetRoot());
    g.OpenHint();
    EXPECT_EQ(g.Text("HintWhere"), hints::kNoHint);
    bool logged = false;
    for (const std::string& l : g.game.Log().lines)
        logged |= l.find("HINTS: ") == 0 && l.find("hints/house.hints:") != std::string::npos &&
                  l.find("MAE_Chimney") != std::string::npos;
    EXPECT_TRUE(logged) << "the fault is logged with its file and line";
}

}  // namespace
}  // namespace hl::test
