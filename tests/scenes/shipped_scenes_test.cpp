// The shipped scene files: they load and validate, the house draws the board's views, the
// frame's controls are all bound, and a player can go from the title screen into the game
// and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "scenes/shipped_world.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

TEST(ShippedScenes, EverySceneLoadsWithoutAProblem) {
    ShippedWorld w;
    // The demo scene needs the program's own demo component; the program's --check loads it.
    for (const char* name : {"TitleScene", "GameScene"}) {
        SceneContents contents;
        std::vector<SceneProblem> problems;
        EXPECT_TRUE(w.loader->LoadScene(name, contents, problems)) << name;
        for (const auto& p : problems) ADD_FAILURE() << p.ToString();
    }
}

// The board table names every view: the house draws one view per board view, from its
// file game/views/ID.yaml, in board order and at its board spot; a file the board does not
// name would never be drawn.
TEST(ShippedScenes, TheHouseDrawsEachBoardViewFromItsFileInBoardOrder) {
    std::set<std::string> files, board{AllViews().begin(), AllViews().end()};
    for (const auto& f : std::filesystem::directory_iterator(SourceDir() + "/assets/scenes/game/views"))
        files.insert(f.path().stem().string());
    EXPECT_EQ(files, board);
    ShippedWorld w;
    ASSERT_TRUE(w.world->LoadSceneNow("GameScene"));
    EXPECT_EQ(ViewsInDrawingOrder(*w.world), (std::vector<std::string>{AllViews().begin(), AllViews().end()}));
    for (std::string_view view : AllViews()) {
        const GameObject* drawn = w.world->Find("View_" + std::string(view));
        ASSERT_NE(drawn, nullptr) << view;
        Vec2 at = *BoardPosition(view);
        EXPECT_EQ(drawn->LocalPosition(), (Vec3{-at.x, -at.y, 0})) << view;
    }
}

// Every control of the title screen and the game screen's frame; the house's own controls
// come with its views.
const char* const kFrameOperations[] = {
    "PushNewGame", "NewGameCheck_Yes", "NewGameCheck_No", "PushLoadGame", "AAPush_Puraibasi", "Song1",
    "Push_Interstitial", "Push_Interstitial_2", "PushButtonBack", "AAAAMenu_open", "AAAAMenu_close",
    "AAAABGM_ONOFF", "AAAAKouryaku_Check", "AAAAKouryaku_Miru", "AAAAKouryaku_Minai", "AAAAKouryaku_Close",
    "AAAAKouryakuPage1", "AAAAKouryakuPage2", "UserChoseToWatchAd", "AAPush_Review", "AAPush_Another",
    "PushItem1sentaku", "PushItem2sentaku", "PushItem3sentaku", "PushItem4sentaku", "PushItem5sentaku",
    "PushItem6sentaku", "PushItem7sentaku", "PushItem8sentaku", "PushItem9sentaku", "PushItem10sentaku",
    "Push_About_Item", "Push_About_Item_Change", "Push_About_Item_End",
};

TEST(ShippedScenes, EveryControlOfTheFrameIsBound) {
    ShippedWorld w;
    std::set<std::string> bound;
    for (const char* scene : {"TitleScene", "GameScene"}) {
        SceneContents contents;
        std::vector<SceneProblem> problems;
        ASSERT_TRUE(w.loader->LoadScene(scene, contents, problems));
        std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
            if (o.control)
                for (const auto& b : o.control->bindings)
                    if (auto c = b.target.lock()) bound.insert(c->Type().operations[size_t(b.operation)].name);
            for (const auto& child : o.Children()) walk(*child);
        };
        for (const auto& r : contents.roots) walk(*r);
    }
    for (const char* op : kFrameOperations) EXPECT_TRUE(bound.count(op)) << op << " is bound by no control";
}

TEST(ShippedScenes, ANewGameGoesFromTheTitleIntoTheGameAndTheEndingReturns) {
    ShippedWorld w;
    ASSERT_TRUE(w.world->LoadSceneNow("TitleScene"));
    w.Frames(1);
    EXPECT_EQ(w.world->HitTest({0, -405}).object, w.world->Find("Fadeinwall")) << "the cover lies over the title at first";
    w.Frames(160);
    ASSERT_TRUE(w.Tap("NewGameButton"));
    EXPECT_EQ(w.store->GetInt("KEY_DATE2", 0), 1);
    w.Frames(5 * 60 + 5);
    ASSERT_EQ(w.world->SceneName(), "GameScene");
    w.Frames(1);
    auto* move = w.world->Find("MoveManager")->GetComponent<MoveManager>();
    EXPECT_EQ(move->wallNo, "MAE");
    EXPECT_EQ(w.store->GetInt("KEY_T1OPEN", -1), 0) << "the first frame tick saved the progress";

    // The frame's controls can be reached: menu, settings, music switch, and back on MAE.
    ASSERT_TRUE(w.Tap("MenuButton"));
    ASSERT_TRUE(w.Tap("SettingsEntry"));
    ASSERT_TRUE(w.Tap("MusicOn"));
    EXPECT_EQ(move->BGMOFF_In, 1);
    ASSERT_TRUE(w.Tap("SettingsClose"));
    ASSERT_TRUE(w.Tap("MenuClose"));
    ASSERT_TRUE(w.Tap("BackButton"));
    EXPECT_EQ(move->wallNo, "USIRO");

    // The ending's last screen leads back to the title, which now offers continue.
    w.world->Find("ClearScreen");
    move->door = 1;
    move->Call("CLEAR_Display");
    move->Call("OPENURL");
    w.Frames(1);
    ASSERT_TRUE(w.Tap("TitleLink"));
    w.Frames(1);
    EXPECT_EQ(w.world->SceneName(), "TitleScene");
}

// The game's components find their managers by name and read them at once: an object of
// that name without its component would be a null link followed on the first frame.
TEST(ShippedScenes, AManagerNameWithoutItsComponentIsRefusedWhereItIsLookedUp) {
    namespace fs = std::filesystem;
    TestWorld copy;
    fs::copy(SourceDir() + "/assets", copy.AssetRoot(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::string game = copy.AssetRoot() + "/scenes/game";
    std::string itemLine;  // the line of the ItemManager object in managers.yaml
    for (const auto& e : fs::directory_iterator(game)) {
        if (e.path().extension() != ".yaml") continue;
        std::ifstream in(e.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        for (size_t at; (at = text.find("ItemManager.")) != std::string::npos;) text.replace(at, 12, "Items.");
        if (e.path().filename() == "managers.yaml") {
            size_t at = text.find("  - name: ItemManager\n");
            itemLine = std::to_string(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1);
            text.replace(at, 22, "  - name: ItemManager\n  - name: Items\n");
        }
        std::ofstream(e.path()) << text;
    }
    SceneContents contents;
    std::vector<SceneProblem> problems;
    EXPECT_FALSE(copy.loader->LoadScene("GameScene", contents, problems));
    std::string all;
    for (const auto& p : problems) all += "\n  " + p.ToString();
    EXPECT_NE(all.find("game/managers.yaml:6:7: MoveManager finds \"ItemManager\" and reads its ItemManager, but the object "
                       "at game/managers.yaml:" + itemLine + " has no ItemManager component"),
              std::string::npos)
        << all;
    EXPECT_TRUE(contents.roots.empty()) << "nothing of a refused scene is handed over";
}

}  // namespace
}  // namespace hl::test
