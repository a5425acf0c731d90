// What makes the house read at a glance: back shows a turn exactly where it turns to the
// other wall, and every hidden spot of a kind (the controls the names table calls alike,
// "the gap under the sofa") carries the same cue.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/game_module.h"
#include "game/inventory/item_manager.h"
#include "game/names/name_table.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/turn_sign.h"
#include "game/navigation/view_board.h"
#include "game/transitions/ignore_touch.h"
#include "platform/core/component_lookup.h"
#include "platform/play/game.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// The cue drawn on a spot: its children showing a cue picture (pictures/pieces/cues/,
// docs/art.md) and letting taps through to it.
std::set<std::string> CueOf(const GameObject& spot) {
    std::set<std::string> cue;
    for (const auto& child : spot.Children())
        if (child->image && child->image->picture && child->image->picture->path.starts_with("pictures/pieces/cues/")) {
            EXPECT_TRUE(child->GetComponent<IgnoreTouch>()) << child->Name() << " blocks taps on its spot";
            cue.insert(child->image->picture->path);
        }
    return cue;
}

TEST(HiddenSpots, EverySpotOfAKindCarriesTheSameCue) {
    play::Game game({Hearthlight(), SourceDir() + "/assets"});
    ASSERT_TRUE(game.world().LoadSceneNow("GameScene"));
    std::vector<std::string> itemNames, problems;
    const ItemManager* items = FindComponent<ItemManager>(game.world());
    for (int n = 1; n <= 30; ++n) itemNames.emplace_back(items->NameOf(n));
    const NameTable table = LoadNameTable(SourceDir() + "/assets", itemNames, problems);
    ASSERT_EQ(problems, std::vector<std::string>{});
    std::map<std::string, std::vector<std::string>> kinds;  // name -> the views' controls called so
    for (const auto& [key, control] : table.controls)
        if (control.place != kFramePlace && control.place != kTitlePlace) kinds[control.name].push_back(key);
    int compared = 0;
    for (const auto& [name, spots] : kinds) {
        if (spots.size() < 2) continue;
        const GameObject* first = game.world().Find(spots[0]);
        ASSERT_TRUE(first) << spots[0];
        for (size_t i = 1; i < spots.size(); ++i) {
            const GameObject* other = game.world().Find(spots[i]);
            ASSERT_TRUE(other) << spots[i];
            EXPECT_EQ(CueOf(*first), CueOf(*other)) << "\"" << name << "\": " << spots[0] << " and " << spots[i];
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
    // The gaps under the sofas are the kind a player missed: both glint.
    EXPECT_EQ(CueOf(*game.world().Find("SOFA2_Under")), (std::set<std::string>{"pictures/pieces/cues/glint.svg"}));
}

TEST(TurnSign, BackTurnsOnTheFrontAndRearWallsOnly) {
    std::set<std::string> turning;
    for (std::string_view view : AllViews())
        if (TurnSign::TurnsAt(std::string(view))) turning.insert(std::string(view));
    EXPECT_EQ(turning, (std::set<std::string>{"MAE", "USIRO"}));
}

TEST(TurnSign, TheBackControlShowsTheTurnAndItsTagWhereBackTurns) {
    play::Game game({Hearthlight(), SourceDir() + "/assets"});
    ASSERT_TRUE(game.Tap("NewGameButton"));
    game.Settle();
    const GameObject* back = game.world().Find("BackButton");
    const GameObject* tag = game.world().Find("BackTurnTag");
    auto wall = [&] { return FindComponent<MoveManager>(game.world())->wallNo; };
    struct Step {
        const char* tap;  // an object tapped before looking; nullptr: the back key
        const char* wall;
        bool turn;
        bool toFind;  // the nudge to turn applies
    };
    const Step steps[] = {{"", "MAE", true, true},
                          {nullptr, "USIRO", true, false},
                          {"Hotspot_UsiroWallShelf", "KABETANA", false, false},
                          {nullptr, "USIRO", true, false},
                          {nullptr, "MAE", true, true},
                          {"MAE_Sofa1", "SOFA1", false, false}};
    for (const Step& s : steps) {
        if (!s.tap) {
            game.PressBack();
        } else if (*s.tap) {
            ASSERT_EQ(game.TapObject(*game.world().Find(s.tap)), "") << s.tap;
        }
        game.Settle();
        ASSERT_EQ(wall(), s.wall);
        EXPECT_EQ(back->image->picture->path, s.turn ? "pictures/frame/back_turn.svg" : "pictures/frame/back.svg") << s.wall;
        EXPECT_EQ(tag->IsShown(), s.turn) << s.wall;
        EXPECT_EQ(Hearthlight().toFind(game.world()) == back, s.toFind) << s.wall;
    }
    // The tag stands towards the screen's middle: right of back on the left, left of it
    // when a layout puts back on the right.
    game.PressBack();
    game.Settle();
    ASSERT_EQ(wall(), "MAE");
    EXPECT_GT(tag->LocalPosition().x, 0);
    GameObject* anchor = game.world().Find("NavAnchor");
    anchor->SetLocalPosition({anchor->LocalPosition().x + 590, anchor->LocalPosition().y, 0});
    game.Frames(1);
    EXPECT_LT(tag->LocalPosition().x, 0);
}

}  // namespace
}  // namespace hl::test
