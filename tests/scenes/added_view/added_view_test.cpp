// A view added as docs/scenes.md says ("Adding a view"), by its two files here: its line
// of the board table (board_line.txt) and its view file (assets/). This test program is
// built with the game's board source plus that line (tests/CMakeLists.txt) and plays a
// copy of the assets plus that file: the scenes load, the view lies at its board spot in
// board order, shows in the window and back leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include "game/game_module.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "platform/play/game.h"
#include "scenes/shipped_world.h"
#include "support/test_world.h"

namespace hl::test {
namespace {
namespace fs = std::filesystem;

const std::string kFixture = SourceDir() + "/tests/scenes/added_view";

// What the fixture adds to the game: every file of it but this test.
std::set<std::string> FixtureFiles() {
    std::set<std::string> files;
    for (const auto& f : fs::recursive_directory_iterator(kFixture))
        if (f.is_regular_file() && f.path().filename() != "added_view_test.cpp")
            files.insert(fs::relative(f.path(), kFixture).string());
    return files;
}

class AddedView : public ::testing::Test {
protected:
    void SetUp() override {
        constexpr auto kOver = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(SourceDir() + "/assets", copy.AssetRoot(), kOver);
        fs::copy(kFixture + "/assets", copy.AssetRoot(), kOver);
        play::GameSetup setup{Hearthlight(), copy.AssetRoot()};
        setup.game.startScene = "GameScene";
        game = std::make_unique<play::Game>(setup);
    }
    GameObject& Object(const std::string& name) {
        GameObject* o = game->world().Find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    TestWorld copy;  // for its temporary folder
    std::unique_ptr<play::Game> game;
};

TEST_F(AddedView, ItTakesItsBoardLineAndItsViewFileOnly) {
    EXPECT_EQ(FixtureFiles(), (std::set<std::string>{"board_line.txt", "assets/scenes/game/views/ATTIC.yaml"}));
    ASSERT_TRUE(BoardPosition("ATTIC")) << "built with the game's board alone, without the view's line";
    Vec2 attic = *BoardPosition("ATTIC");
    EXPECT_EQ(attic.y, BoardPosition("PHOTO")->y) << "in PHOTO's row";
    for (std::string_view view : AllViews()) {
        Vec2 at = *BoardPosition(view);
        EXPECT_TRUE(view == "ATTIC" || at.x != attic.x || at.y != attic.y) << "on " << view << "'s spot";
    }
    EXPECT_EQ(BackParent("ATTIC"), "KIBAKO");
}

TEST_F(AddedView, TheScenesLoadAndTheViewIsDrawnInBoardOrderAtItsSpot) {
    for (const char* scene : {"TitleScene", "GameScene"}) ASSERT_TRUE(game->world().LoadSceneNow(scene)) << scene;
    EXPECT_EQ(ViewsInDrawingOrder(game->world()), (std::vector<std::string>{AllViews().begin(), AllViews().end()}));
    Vec2 at = *BoardPosition("ATTIC");
    EXPECT_EQ(Object("View_ATTIC").LocalPosition(), (Vec3{-at.x, -at.y, 0}));
}

TEST_F(AddedView, ItShowsInTheWindowAndBackLeadsToItsBackView) {
    auto& move = *Object("MoveManager").GetComponent<MoveManager>();
    move.wallNo = "ATTIC";
    move.Display();
    game->Settle();
    const GameObject* hit = game->world().HitTest({0, 230}).object;  // the window's centre
    while (hit && hit->Name() != "View_ATTIC") hit = hit->Parent();
    EXPECT_NE(hit, nullptr) << "the window's centre does not show the view";
    game->PressBack();
    game->Settle();
    EXPECT_EQ(move.wallNo, "KIBAKO");
}

}  // namespace
}  // namespace hl::test
