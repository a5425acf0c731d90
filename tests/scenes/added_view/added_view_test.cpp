// A view added as docs/scenes.md says ("Adding a view"): add_a_view.diff writes its line
// of the board table and its view file, and nothing else. This test program is built
// with the board source that diff gives, in place of the game's (tests/CMakeLists.txt),
// and plays a copy of the assets with the view file added: the scenes load, the view
// lies at its board spot in board order, shows in the window and back leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "game/game_setup.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "platform/play/game.h"
#include "scenes/shipped_world.h"
#include "support/test_world.h"

namespace hl::test {
namespace {
namespace fs = std::filesystem;

// The files a diff writes: its "+++ b/PATH" lines.
std::set<std::string> FilesWritten(const std::string& diff) {
    std::ifstream in(diff);
    std::set<std::string> files;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("+++ b/")) files.insert(line.substr(6));
    return files;
}

class AddedView : public ::testing::Test {
protected:
    void SetUp() override {
        constexpr auto kOver = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        fs::copy(SourceDir() + "/assets", copy.AssetRoot(), kOver);
        fs::copy(std::string(HL_ADDED_VIEW_DIR) + "/assets", copy.AssetRoot(), kOver);
        game = std::make_unique<play::Game>(
            play::GameSetup{copy.AssetRoot(), "GameScene", RegisterGameComponents, AddGamePlacements});
    }
    GameObject& Object(const std::string& name) {
        GameObject* o = game->world().Find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    TestWorld copy;  // for its temporary folder
    std::unique_ptr<play::Game> game;
};

TEST_F(AddedView, TheDiffWritesTheBoardTableAndTheViewFileOnly) {
    EXPECT_EQ(FilesWritten(SourceDir() + "/tests/scenes/added_view/add_a_view.diff"),
              (std::set<std::string>{"assets/scenes/game/views/ATTIC.yaml", "src/game/navigation/view_board.cpp"}));
    ASSERT_TRUE(BoardPosition("ATTIC")) << "built with the game's board, not the one the diff gives";
    EXPECT_EQ(BoardPosition("ATTIC")->x, BoardPosition("PHOTO")->x - 700);  // the next column of PHOTO's row
    EXPECT_EQ(BoardPosition("ATTIC")->y, BoardPosition("PHOTO")->y);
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
