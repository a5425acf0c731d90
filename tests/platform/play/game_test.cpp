// The play library on the shipped game: it opens, lists what a finger can tap, settles,
// and a snapshot put back plays on exactly as the world it was taken from.
#include <gtest/gtest.h>

#include <random>

#include "game/game_module.h"
#include "platform/play/game.h"
#include "platform/play/game_script.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

play::GameSetup Shipped() { return {Hearthlight(), SourceDir() + "/assets"}; }

TEST(PlayGame, OpensTheTitleSettledWithControlsToTap) {
    play::Game game(Shipped());
    EXPECT_EQ(game.world().SceneName(), "TitleScene");
    EXPECT_FALSE(game.world().NeedsFrames());
    auto controls = game.Controls();
    ASSERT_FALSE(controls.empty());
    for (const auto& c : controls) {
        EXPECT_FALSE(c.operations.empty()) << c.id;
        EXPECT_EQ(game.world().HitTest(c.point).object, c.object) << c.id;
    }
}

TEST(PlayGame, TheSameStateLaterIsTheSameSnapshot) {
    play::Game game(Shipped());
    ASSERT_TRUE(game.Tap("NewGameButton"));
    game.Settle();
    play::Snapshot before = game.Snap();
    game.Frames(600);  // ten seconds pass; presses ended long ago either way
    play::Snapshot after = game.Snap();
    EXPECT_TRUE(before == after);
    EXPECT_EQ(before.Hash(), after.Hash());
    // Each control tried from the same state: the room's hotspots change it (an empty
    // inventory slot does not, and the tap reveal only draws), and the state comes back.
    size_t changed = 0, controls = 0;
    for (const auto& c : game.Controls()) {
        ASSERT_TRUE(game.Tap(c.id)) << c.id;
        game.Settle();
        const bool reveal = c.operations == std::vector<std::string>{"TapReveal.Reveal"};
        if (reveal) {
            EXPECT_TRUE(game.Snap() == before) << "the tap reveal changed the state";
        } else {
            ++controls;
            if (!(game.Snap() == before)) ++changed;
        }
        game.Restore(before);
        ASSERT_TRUE(game.Snap() == before) << "after " << c.id;
    }
    EXPECT_GE(changed * 2, controls);
}

// A press only draws: ended at once, it leaves the state that waiting it out leaves.
TEST(PlayGame, APressEndedEarlyLeavesTheStateWaitingLeaves) {
    play::Game game(Shipped());
    ASSERT_TRUE(game.Tap("NewGameButton"));
    game.Settle();
    play::Snapshot start = game.Snap();
    size_t pressed = 0;
    for (const auto& c : game.Controls()) {
        game.Restore(start);
        game.Tap(c);
        while (game.world().Working()) game.Frames(1);
        if (!game.world().Busy()) continue;  // the press was over before the rest
        ++pressed;
        play::Snapshot waited = (game.Settle(), game.Snap());
        game.Restore(start);
        game.Tap(c);
        while (game.world().Working()) game.Frames(1);
        game.world().EndPress();
        EXPECT_FALSE(game.world().Busy()) << c.id;
        EXPECT_TRUE(game.Snap() == waited) << c.id;
    }
    EXPECT_GT(pressed, 0u);
}

// Snapshots follow the tree when objects leave it, and one taken before puts them back
// (a snapshot that walked the gone object would read freed memory: the sanitizer build).
TEST(PlayGame, ASnapshotFollowsTheTreeAsObjectsLeave) {
    play::Game game(Shipped());
    play::Snapshot before = game.Snap();
    game.world().Destroy(game.world().Find("NewGameButton"));
    game.Frames(1);
    ASSERT_EQ(game.world().Find("NewGameButton"), nullptr);
    EXPECT_FALSE(game.Snap() == before);
    game.Restore(before);  // the scene loads again to hold it
    EXPECT_NE(game.world().Find("NewGameButton"), nullptr);
    EXPECT_TRUE(game.Snap() == before);
}

// Scripts run on the play library: taps, waits, checks and restarts; no pictures.
TEST(PlayGame, RunsAScript) {
    play::Game game(Shipped());
    play::GameScriptHost host(game);
    auto r = play::RunScript(
        "tap @TitleManager.PushNewGame\nwait 6\ntap 350 630\nwait 0.5\nexpect MoveManager.wallNo MAE\n"
        "restart\nexpect shown ContinueButton\n",
        "s.script", host);
    EXPECT_TRUE(r.ok) << r.message;
    r = play::RunScript("shot a.png\n", "s.script", host);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("s.script:1: shot a.png: cannot write a.png"), std::string::npos) << r.message;
}

TEST(PlayGame, AMissingSceneIsAnErrorNamingIt) {
    auto setup = Shipped();
    setup.game.startScene = "NoSuchScene";
    try {
        play::Game game(setup);
        FAIL() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("NoSuchScene"), std::string::npos) << e.what();
    }
}

// Random taps on reachable controls, some settled and some in the middle of things, the
// back key and restarts.
std::vector<play::Snapshot> PlayOn(play::Game& game, uint32_t seed, int taps) {
    std::mt19937 rng(seed);
    std::vector<play::Snapshot> out;
    for (int i = 0; i < taps; ++i) {
        auto controls = game.Controls();
        if (rng() % 64 == 0) {
            game.Restart();
        } else if (controls.empty() || rng() % 16 == 0) {
            game.PressBack();
        } else {
            game.Tap(controls[rng() % controls.size()]);
        }
        if (rng() % 4) game.Settle();
        else game.Frames(static_cast<int>(rng() % 40));
        out.push_back(game.Snap());
    }
    return out;
}

std::string FirstDifference(play::Game& a, play::Game& b) {
    auto la = a.Describe(), lb = b.Describe();
    for (size_t i = 0; i < std::min(la.size(), lb.size()); ++i)
        if (la[i] != lb[i]) return la[i] + "  versus  " + lb[i];
    return la.size() == lb.size() ? "none described" : "different lengths";
}

TEST(PlayGame, ARestoredSnapshotPlaysOnIdentically) {
    play::Game game(Shipped());
    // A new game, snapshotted while its start still waits on delayed calls.
    ASSERT_TRUE(game.Tap("NewGameButton"));
    ASSERT_GT(game.world().Calls().Pending(), 0u);
    play::Snapshot start = game.Snap();
    auto played = PlayOn(game, 11, 400);

    play::Game other(Shipped());  // a fresh world on the title: restore loads the scene
    other.Restore(start);
    ASSERT_TRUE(other.Snap() == start) << FirstDifference(game, other);
    auto replayed = PlayOn(other, 11, 400);
    ASSERT_EQ(played.size(), replayed.size());
    for (size_t i = 0; i < played.size(); ++i)
        ASSERT_TRUE(played[i] == replayed[i]) << "after tap " << i;

    game.Restore(start);  // and back into the world it came from
    EXPECT_TRUE(game.Snap() == start);
    EXPECT_EQ(game.Snap().Hash(), start.Hash());
}

}  // namespace
}  // namespace hl::test
