// A world is made for its game: the font roles its texts may name are the game's table,
// not a list the engine keeps.
#include <gtest/gtest.h>

#include <fstream>

#include "game/game_module.h"
#include "platform/play/world_maker.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Each test sets up a game's font table, loads a one-object scene through Problems and compares
// the errors reported with the roles in that table. SetUp gives the table the roles plain and
// title, and Compose writes picture files that name a font of their own. Problems builds a new
// world on each call, so changes to the game or its files must come before it.
class GameFonts : public ::testing::Test {
protected:
    void SetUp() override {
        // Compose names this picture as its base, so it has to exist before a composed file is
        // loaded.
        t.MakePicture("pics/base.svg", 200, 100);
        game.fonts = {.roles = {{"plain", {}}, {"title", {}}}, .systemDirs = {}};
    }
    /// The problems of loading `yaml` in a world made for `game`.
    std::vector<std::string> Problems(const std::string& yaml) {
        Services services{t.store.get(), &t.sound, &t.browser, &t.log, &t.clock};
        auto made = play::MakeWorld(services, t.AssetRoot(), t.registry, game);
        SceneContents contents;
        std::vector<SceneProblem> problems;
        made.loader->LoadText(yaml, "fonts.yaml", contents, problems);
        std::vector<std::string> out;
        for (const auto& p : problems) out.push_back(p.ToString());
        return out;
    }
    void Compose(const std::string& path, const std::string& font) {
        std::ofstream(t.AssetRoot() + "/" + path) << "base: pics/base.svg\nlines:\n  - {text: Hi, font: " << font << "}\n";
    }
    TestWorld t;
    play::GameModule game = Hearthlight();
};

TEST_F(GameFonts, ATextNamesARoleOfItsGamesTable) {
    EXPECT_TRUE(Problems("objects: [{name: A, text: {text: Hi, font: title}}]").empty());
    // Columns count from 1: 43 characters come before festive, so the error points at the role's
    // name, 1:44, not at its key.
    EXPECT_EQ(Problems("objects: [{name: A, text: {text: Hi, font: festive}}]"),
              (std::vector<std::string>{"fonts.yaml:1:44: font \"festive\" must be one of plain, title"}));
}

TEST_F(GameFonts, AComposedPictureNamesARoleOfItsGamesTable) {
    Compose("pics/good.yaml", "title");
    Compose("pics/bad.yaml", "festive");
    EXPECT_TRUE(Problems("objects: [{name: A, image: pics/good.yaml}]").empty());
    auto problems = Problems("objects: [{name: A, image: pics/bad.yaml}]");
    ASSERT_EQ(problems.size(), 1u);
    // The position is inside the composed file: its third line holds the text, and the role starts
    // at column 22.
    EXPECT_NE(problems[0].find("pics/bad.yaml:3:22: font \"festive\" must be one of plain, title"), std::string::npos)
        << problems[0];
}

TEST_F(GameFonts, AGameWithoutATableHasThePlainRoleAlone) {
    // Replaces the table from SetUp, so title, accepted in the first test, is now refused.
    game.fonts = {};
    EXPECT_TRUE(Problems("objects: [{name: A, text: {text: Hi, font: plain}}]").empty());
    EXPECT_EQ(Problems("objects: [{name: A, text: {text: Hi, font: title}}]"),
              (std::vector<std::string>{"fonts.yaml:1:44: font \"title\" must be one of plain"}));
}

}  // namespace
}  // namespace hl::test
