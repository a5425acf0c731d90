// The play library with the simulated ads serving: a full-screen ad covers the game and
// offers its close, and a snapshot holds the ads, loading or shown, so a restored game
// plays on as the original did.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ads/admob_reward.h"
#include "game/game_module.h"
#include "platform/play/game.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

play::GameSetup Shipped(ads::AdMode mode) {
    return {Hearthlight(), SourceDir() + "/assets", mode};
}

// The id of the control bound to `operation`; empty when none can be tapped.
std::string ControlFor(play::Game& game, const std::string& operation) {
    for (const play::Control& c : game.Controls())
        if (std::find(c.operations.begin(), c.operations.end(), operation) != c.operations.end()) return c.id;
    return "";
}

// Taps the control bound to `operation` and settles; false when none can be tapped.
bool TapOperation(play::Game& game, const std::string& operation) {
    if (!game.Tap(ControlFor(game, operation))) return false;
    game.Settle();
    return true;
}

bool OnlyTheAdsClose(const std::vector<play::Control>& controls) {
    return controls.size() == 1 && controls[0].id == play::kAdCloseId && !controls[0].object;
}

// A new game, run until the game scene is in: the title's interstitial is up over it and
// the game scene's banner and rewarded ad are loading.
void EnterTheGame(play::Game& game) {
    EXPECT_TRUE(game.Tap("NewGameButton"));
    for (int i = 0; i < 600 && game.world().SceneName() != "GameScene"; ++i) game.Frames(1);
}

TEST(PlayGameAds, AFullScreenAdTakesEveryTapAndOffersItsClose) {
    play::Game game(Shipped(ads::AdMode::Fill));
    EnterTheGame(game);
    game.Settle();
    EXPECT_TRUE(game.Ads().FullScreenShown());
    EXPECT_TRUE(OnlyTheAdsClose(game.Controls()));
    ASSERT_TRUE(game.Tap(play::kAdCloseId));
    game.Settle();
    EXPECT_FALSE(game.Ads().FullScreenShown());
    EXPECT_EQ(game.Ads().BannersShown(), 1);
    auto controls = game.Controls();
    EXPECT_GT(controls.size(), 1u);
    EXPECT_TRUE(std::none_of(controls.begin(), controls.end(), [](const auto& c) { return c.id == play::kAdCloseId; }));

    // The back key closes one too.
    game.Restart();
    ASSERT_TRUE(TapOperation(game, "TitleManager.PushLoadGame"));
    ASSERT_TRUE(game.Ads().FullScreenShown());
    game.PressBack();
    game.Settle();
    EXPECT_FALSE(game.Ads().FullScreenShown());
}

TEST(PlayGameAds, ASnapshotHoldsTheAdsLoadingAndShown) {
    play::Game game(Shipped(ads::AdMode::Fill));
    EnterTheGame(game);
    ASSERT_TRUE(game.Ads().FullScreenShown());
    const play::Snapshot loading = game.Snap();  // banner and rewarded ad still loading
    auto closeTheInterstitial = [](play::Game& g) {
        g.Settle();
        EXPECT_TRUE(g.Tap(play::kAdCloseId));
        g.Settle();
        return g.Snap();
    };
    const play::Snapshot closed = closeTheInterstitial(game);
    EXPECT_FALSE(closed == loading);

    // The walkthrough's rewarded ad, watched to the middle of its countdown.
    ASSERT_TRUE(TapOperation(game, "MoveManager.AAAAMenu_open"));
    ASSERT_TRUE(TapOperation(game, "MoveManager.AAAAKouryaku_Check"));
    ASSERT_TRUE(game.Tap(ControlFor(game, "AdmobReward.UserChoseToWatchAd")));
    game.Frames(60);
    ASSERT_TRUE(game.Ads().FullScreenShown());
    EXPECT_TRUE(game.Controls().empty()) << "no close before the reward";
    const play::Snapshot counting = game.Snap();
    auto watchToTheEnd = [](play::Game& g) {
        g.Settle();
        EXPECT_TRUE(OnlyTheAdsClose(g.Controls()));
        EXPECT_TRUE(g.Tap(play::kAdCloseId));
        g.Settle();
        return g.Snap();
    };
    const play::Snapshot watched = watchToTheEnd(game);
    EXPECT_EQ(game.world().Find("AdmobReward")->GetComponent<AdmobReward>()->Kouryaku_In, 1);

    // Into a fresh world on the title (the scene loads) and back into this one, whose
    // rewarded ad is the replacement now (the scene loads again to make the first anew).
    play::Game other(Shipped(ads::AdMode::Fill));
    for (play::Game* g : {&other, &game}) {
        g->Restore(loading);
        ASSERT_TRUE(g->Snap() == loading);
        EXPECT_TRUE(closeTheInterstitial(*g) == closed);
        g->Restore(counting);
        ASSERT_TRUE(g->Snap() == counting);
        EXPECT_TRUE(watchToTheEnd(*g) == watched);
    }
}

// Random taps, waits, back keys and restarts from a snapshot, played twice: in a fresh
// world the snapshot was put into, and in the world it came from.
std::vector<play::Snapshot> PlayOn(play::Game& game, uint32_t seed, int taps) {
    std::mt19937 rng(seed);
    std::vector<play::Snapshot> out;
    for (int i = 0; i < taps; ++i) {
        auto controls = game.Controls();
        if (rng() % 64 == 0) game.Restart();
        else if (controls.empty() || rng() % 16 == 0) game.PressBack();
        else game.Tap(controls[rng() % controls.size()]);
        if (rng() % 4) game.Settle();
        else game.Frames(static_cast<int>(rng() % 40));
        out.push_back(game.Snap());
    }
    return out;
}

class PlayGameAdsByMode : public testing::TestWithParam<ads::AdMode> {};

TEST_P(PlayGameAdsByMode, ARestoredSnapshotPlaysOnIdentically) {
    play::Game game(Shipped(GetParam()));
    ASSERT_TRUE(game.Tap("NewGameButton"));
    game.Frames(200);
    const play::Snapshot start = game.Snap();
    auto played = PlayOn(game, 7, 300);

    play::Game other(Shipped(GetParam()));
    other.Restore(start);
    ASSERT_TRUE(other.Snap() == start);
    auto replayed = PlayOn(other, 7, 300);
    for (size_t i = 0; i < played.size(); ++i) ASSERT_TRUE(played[i] == replayed[i]) << "after tap " << i;
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayGameAdsByMode,
                         testing::Values(ads::AdMode::Fill, ads::AdMode::FailLoad, ads::AdMode::FailShow),
                         [](const auto& param) {
                             std::string name = ads::AdModeName(param.param);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace hl::test
