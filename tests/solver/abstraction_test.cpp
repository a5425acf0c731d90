// The solver's abstractions against the game: a state it puts back must be one the player
// reaches with the game's own controls (the set places, the valves, the book, the cake
// box, the close-up), and the selection's reads must all be counted.
#include <gtest/gtest.h>

#include <string>

#include "game/game_module.h"
#include "support/test_world.h"
#include "tools/solver/explorer.h"
#include "tools/solver/lock_state.h"
#include "tools/solver/script_replay.h"
#include "tools/solver/session_places.h"
#include "tools/solver/tree_phase.h"
#include "tools/solver/unseen_state.h"

namespace hl::test {
namespace {

play::GameSetup Shipped() { return {Hearthlight(), SourceDir() + "/assets"}; }
std::string Playthrough() { return SourceDir() + "/tests/playthrough/house.script"; }

void TapOperation(play::Game& game, const std::string& operation) {
    for (const play::Control& c : game.Controls())
        for (const std::string& op : c.operations)
            if (op == operation) {
                game.Tap(c);
                ASSERT_TRUE(game.Settle().calm);
                return;
            }
    FAIL() << "no reachable control for " << operation;
}

// Back, with the tree's endless blinking put at its fixed point (tree_phase.h), as the
// search has every state.
void Back(play::Game& game) {
    game.PressBack();
    ASSERT_TRUE(game.Settle().calm);
    solver::ResetTreePhase(game.world());
}

// Leaving a view with its places changed, then put back, is the state the player gets by
// putting them back with the view's own controls before leaving.
struct PlacesCase {
    const char* name;               ///< a test name
    int step;                       ///< the playthrough step the view is shown at
    std::vector<const char*> play;  ///< taps in the view before leaving
    std::vector<const char*> undo;  ///< the taps that put the places back
    friend void PrintTo(const PlacesCase& c, std::ostream* out) { *out << c.name; }
};

const PlacesCase kPlaces[] = {
    // Both balls set in the orb box (they cover their slots); its lever empties it.
    {"OrbBox", 250, {}, {"ItemManager.ASet_Miss"}},
    // One valve turned one mark; seven more turns bring it round (the answer is 7 and 3).
    {"Valves", 116, {"MoveManager.AAAHandle_1"},
     {"MoveManager.AAAHandle_1", "MoveManager.AAAHandle_1", "MoveManager.AAAHandle_1", "MoveManager.AAAHandle_1",
      "MoveManager.AAAHandle_1", "MoveManager.AAAHandle_1", "MoveManager.AAAHandle_1"}},
    // The picture book one page on; nine more come round to the first.
    {"Book", 85, {"MoveManager.AAPush_Book1_1"},
     {"MoveManager.AAPush_Book1_1", "MoveManager.AAPush_Book1_1", "MoveManager.AAPush_Book1_1",
      "MoveManager.AAPush_Book1_1", "MoveManager.AAPush_Book1_1", "MoveManager.AAPush_Book1_1",
      "MoveManager.AAPush_Book1_1", "MoveManager.AAPush_Book1_1", "MoveManager.AAPush_Book1_1"}},
};

class SessionPlacesTest : public ::testing::TestWithParam<PlacesCase> {};

TEST_P(SessionPlacesTest, PutBackOutOfViewIsWhatTheViewsControlsDo) {
    const PlacesCase& c = GetParam();
    play::Game game(Shipped());
    solver::PlayUntilStep(game, Playthrough(), c.step);
    solver::SessionPlaces places(game.world());
    for (const char* op : c.play) TapOperation(game, op);
    const play::Snapshot changed = game.Snap();

    Back(game);
    const play::Snapshot left = game.Snap();
    places.Reset(game.world());
    const play::Snapshot putBack = game.Snap();
    const std::vector<std::string> putBackLines = game.Describe();
    EXPECT_FALSE(left == putBack) << "the places were not changed, so the case shows nothing";

    game.Restore(changed);
    for (const char* op : c.undo) TapOperation(game, op);
    Back(game);
    if (!(game.Snap() == putBack)) {
        std::vector<std::string> lines = game.Describe();
        std::string diff;
        for (size_t i = 0; i < lines.size() && i < putBackLines.size(); ++i)
            if (lines[i] != putBackLines[i]) diff += "  " + putBackLines[i] + "  (the view's controls: " + lines[i] + ")\n";
        ADD_FAILURE() << "put back differs from the player's way:\n" << diff;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, SessionPlacesTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& p) { return std::string(p.param.name); });

// In sight of the cake box, lamps lit short of its answer are put back to none lit and no
// code: what lighting the rest in a wrong order leaves.
TEST(LockStateTest, TheCakeBoxShortOfItsAnswerIsPutBackAsAMissLeavesIt) {
    play::Game game(Shipped());
    solver::PlayUntilStep(game, Playthrough(), 292);
    solver::LockState locks(game.world());
    TapOperation(game, "ButtonPassManager.APush_Tentou2_1");
    TapOperation(game, "ButtonPassManager.APush_Tentou2_4");
    const play::Snapshot lit = game.Snap();
    solver::ResetTreePhase(game.world());
    locks.Reset(game.world());
    const play::Snapshot putBack = game.Snap();
    EXPECT_FALSE(lit == putBack) << "nothing was put back, so the case shows nothing";

    game.Restore(lit);
    TapOperation(game, "ButtonPassManager.APush_Tentou2_2");
    TapOperation(game, "ButtonPassManager.APush_Tentou2_3");
    solver::ResetTreePhase(game.world());
    const play::Snapshot missed = game.Snap();
    EXPECT_TRUE(missed == putBack);
    locks.Reset(game.world());
    EXPECT_TRUE(game.Snap() == missed) << "the missed state is put back to itself";
}

// A close-up open on a picture no tap acts on is closed as its own return closes it: the
// return is there to tap, and tapping it leaves exactly the state the search keeps.
TEST(UnseenStateTest, AnOpenCloseUpThatOnlyLooksIsClosedAsItsReturnDoes) {
    play::Game game(Shipped());
    solver::PlayUntilStep(game, Playthrough(), 209);
    solver::UnseenState unseen(game.world());
    TapOperation(game, "ItemManager.PushItem1sentaku");
    TapOperation(game, "ItemManager.Push_About_Item");  // slot 1's close-up
    solver::ResetTreePhase(game.world());
    const play::Snapshot open = game.Snap();
    unseen.Reset(game.world());
    const play::Snapshot kept = game.Snap();
    EXPECT_FALSE(open == kept) << "the close-up stayed open, so the case shows nothing";

    game.Restore(open);
    TapOperation(game, "ItemManager.Push_About_Item_End");
    solver::ResetTreePhase(game.world());
    unseen.Reset(game.world());
    EXPECT_TRUE(game.Snap() == kept);
}

// Every action no rule read the selection in does the same with another slot selected,
// over a stretch of the game with many items in hand and many uses to try.
TEST(SelectionTest, EveryRuleThatReadsTheSelectionIsCounted) {
    solver::SearchOptions options;
    options.threads = 2;
    options.maxStates = 3000;
    options.checkSelection = true;
    {
        play::Game game(Shipped());
        solver::PlayUntilStep(game, Playthrough(), 209);
        options.startStore = game.Store().Entries();
    }
    solver::SearchResult r = solver::Search(Shipped(), options);
    EXPECT_TRUE(r.faults.empty()) << solver::Report(r, false);
    EXPECT_EQ(r.deadEnds, 0u);
}

}  // namespace
}  // namespace hl::test
