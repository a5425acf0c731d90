// The names table's reader: what it answers for a good table, and each fault of a bad one
// named with its file, line and column.
#include "game/names/name_table.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace hl::test {
namespace {

// Feeds small YAML texts, built in memory, to the names table's reader and checks both the table
// it returns and the problems it adds to the caller's vector. Most tests compose their text from
// `Table` and `kGoodViews`, whose fixed line layout is what the expected line and column numbers
// rest on. Good text must leave the vector empty and answer lookups by view name and by control
// id; bad text must give the exact message. The last test goes through `LoadNameTable` instead,
// which finds the table under an asset root. These items are numbered from 1 in the table, so
// {item: 2} is "Poker".
const std::vector<std::string> kItems = {"Key head", "Poker"};

/// A whole table round the given views, frame and title sections.
std::string Table(const std::string& views, const std::string& frame = "{}", const std::string& title = "{}") {
    return "areas: [the living room, the roof]\nviews:\n" + views + "frame: " + frame + "\ntitle: " + title + "\n";
}

const std::string kGoodViews =
    "  MAE:\n"
    "    name: the front wall\n"
    "    area: the living room\n"
    "    controls:\n"
    "      MAE_Sofa1: the left sofa\n"
    "      Item2_Ari: {item: 2}\n"
    "  UE: {name: the roof terrace, area: the roof}\n";

// Drops the table and keeps only the problems, for tests of bad text. The file name passed is just
// the label that begins each message: no file of that name is opened.
std::vector<std::string> Problems(const std::string& text) {
    std::vector<std::string> problems;
    ReadNameTable("t.yaml", text, kItems, problems);
    return problems;
}

TEST(NameTable, AnswersByViewAndByTheControlIdsOfThePlayLibrary) {
    std::vector<std::string> problems;
    NameTable t = ReadNameTable("t.yaml", Table(kGoodViews, "{BackButton: the back arrow}"), kItems, problems);
    // The table names only two views, yet no problem is reported: a view of the board may be left
    // out, and asking for its name then gives an empty string.
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(t.NameOfView("MAE"), "the front wall");
    EXPECT_EQ(t.AreaOfView("UE"), "the roof");
    EXPECT_EQ(t.NameOfControl("ViewWindow/ViewBoard/View_MAE/MAE_Sofa1"), "the left sofa");
    // {item: 2} picks "Poker", which becomes "the poker": the article is put in front and the
    // first letter lowered, to match the style of the written names.
    EXPECT_EQ(t.NameOfControl("ViewWindow/ViewBoard/View_MAE/Item2_Ari"), "the poker")
        << "the item's name, as a pickup";
    EXPECT_EQ(t.NameOfControl("NavAnchor/LeftRightBack/BackButton"), "the back arrow");
    // `controls` is keyed by the object's name alone, without its view, so a name can stand in
    // only one place of the whole table; `place` keeps which view or section that was.
    EXPECT_EQ(t.controls.at("BackButton").place, "frame");
    EXPECT_EQ(t.controls.at("MAE_Sofa1").place, "MAE");
    EXPECT_EQ(t.NameOfView("USIRO"), "") << "a view the table leaves out";
    EXPECT_EQ(t.NameOfControl("View_MAE/MAE_Sofa2"), "");
    EXPECT_EQ(t.areas, (std::vector<std::string>{"the living room", "the roof"}));
}

// The key is what follows the last slash, less a trailing "#" and number. Without a number after
// it the "#" stays, so "Item#Odd" and "Item#" are kept whole.
TEST(NameTable, AControlIdIsKeyedByItsObjectsName) {
    struct Case {
        const char* id;
        const char* key;
    } cases[] = {
        {"ViewWindow/ViewBoard/View_MAE/MAE_Sofa1", "MAE_Sofa1"},
        {"ViewWindow/ViewBoard/View_MAE/MAE_Sofa1#2", "MAE_Sofa1"},  // a second object of one path
        {"MenuButton", "MenuButton"},
        {"Menu/Item#Odd", "Item#Odd"},  // a '#' not followed by a count is the name's own
        {"Menu/Item#", "Item#"},
    };
    for (const Case& c : cases) EXPECT_EQ(ControlKey(c.id), c.key) << c.id;
}

// Each text holds one deliberate fault, and the expected message points at the offending key or
// value, counting lines and columns from 1. A missing section has no place of its own, so it is
// reported at 1:1.
TEST(NameTable, RefusesEachFaultWithItsFileLineAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        std::string problem;
    } cases[] = {
        {"a view not on the board", Table(kGoodViews + "  MAEE: {name: the wall, area: the roof}\n"),
         "t.yaml:10:3: \"MAEE\" is no view of the board (src/game/navigation/view_board.cpp)"},
        {"an unknown key of a view", Table("  UE: {name: the roof, area: the roof, colour: red}\n"),
         "t.yaml:3:40: unknown key \"colour\" in view UE; a view takes name, area and controls"},
        {"an unknown part of the table", Table(kGoodViews) + "things: {}\n",
         "t.yaml:12:1: unknown key \"things\"; the table holds areas, views, frame and title"},
        {"a part left out", "areas: [the roof]\nviews: {UE: {name: the roof, area: the roof}}\nframe: {}\n",
         "t.yaml:1:1: the names table has no title"},
        {"a view without its area", Table("  UE: {name: the roof}\n"), "t.yaml:3:3: view UE needs a name and an area"},
        {"an empty name", Table("  UE: {name: \"\", area: the roof}\n"), "t.yaml:3:14: the name of UE \"\" is empty"},
        {"a name left blank", Table(kGoodViews, "{BackButton: }"), "t.yaml:10:21: the name of BackButton is empty"},
        {"a name too long", Table(kGoodViews, "{BackButton: the little arrow that leads back}"),
         "t.yaml:10:21: the name of BackButton \"the little arrow that leads back\" is 32 characters long; a name has "
         "at most 28"},
        {"a name in upper case", Table("  UE: {name: The roof, area: the roof}\n"),
         "t.yaml:3:14: the name of UE \"The roof\" must begin in lower case (\"the left sofa\")"},
        {"a name that is not text", Table(kGoodViews, "{BackButton: [the, arrow]}"),
         "t.yaml:10:21: the name of BackButton must be text"},
        {"an area not listed", Table("  UE: {name: the roof, area: the attic}\n"),
         "t.yaml:3:30: \"the attic\" is not one of the areas"},
        {"an area no view lies in", Table("  UE: {name: the roof terrace, area: the roof}\n"),
         "t.yaml:1:9: the area \"the living room\" holds no view"},
        {"an area listed twice",
         "areas: [the living room, the roof, the roof]\n" + Table(kGoodViews).substr(Table(kGoodViews).find("views")),
         "t.yaml:1:36: the area \"the roof\" is listed twice"},
        {"a control named under two places", Table(kGoodViews, "{MAE_Sofa1: the sofa}"),
         "t.yaml:10:9: MAE_Sofa1 is named already, under MAE (t.yaml:7:7)"},
        {"one name for two controls of a place", Table(kGoodViews, "{BackButton: the arrow, MenuButton: the arrow}"),
         "t.yaml:10:44: \"the arrow\" names BackButton of frame already: names in one place must tell its controls "
         "apart"},
        {"an item beyond the items", Table(kGoodViews, "{Item3_Ari: {item: 3}}"),
         "t.yaml:10:27: an item's pickup is named {item: N}, N from 1 to 2"},
        {"an item named another way", Table(kGoodViews, "{Item3_Ari: {thing: 2}}"),
         "t.yaml:10:20: an item's pickup is named {item: N}, N from 1 to 2"},
        {"a key given twice", Table(kGoodViews + "  UE: {name: the roof, area: the roof}\n"),
         "t.yaml:10:3: the key \"UE\" is given twice"},
        {"not YAML", "views: [", "t.yaml:1:1: end of sequence flow not found"},
        {"views that are not a map", "areas: [the roof]\nviews: [UE]\nframe: {}\ntitle: {}\n",
         "t.yaml:2:8: views (view: its name, area and controls) must be a map"},
        {"not a map", "- the roof\n", "t.yaml:1:1: the names table is a map of areas, views, frame and title"},
    };
    // Each fault is the one problem, but for the areas a refused view leaves empty.
    for (const Case& c : cases) {
        auto problems = Problems(c.text);
        // Several cases give only view UE, which leaves "the living room" without a view and adds
        // a second problem. Those are erased before comparing, except in the case whose expected
        // message is that very problem.
        if (c.problem.find("holds no view") == std::string::npos)
            std::erase_if(problems, [](const std::string& p) { return p.ends_with("holds no view"); });
        // Comparing the whole list also fails a case where one fault sets off further messages.
        EXPECT_EQ(problems, std::vector<std::string>{c.problem}) << c.what;
    }
}

TEST(NameTable, APickupsNameIsHeldToTheRulesToo) {
    std::vector<std::string> problems;
    // The article counts towards the limit: these 35 characters become 39 with "the " in front,
    // over the 28 allowed.
    const std::vector<std::string> items = {"Screwdriver printed on a small card"};
    ReadNameTable("t.yaml", Table(kGoodViews, "{Item1_Ari: {item: 1}}"), items, problems);
    // Searches the list rather than comparing it whole, because `kGoodViews` also asks for item 2,
    // which is out of range now that the list holds one item.
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "t.yaml:10:27: Item1_Ari: the item's name \"the screwdriver printed on a small card\" is 39 "
                        "characters long; a name has at most 28"),
              problems.end())
        << testing::PrintToString(problems);
}

TEST(NameTable, IsReadFromTheScenesFolderAsAnAssetFile) {
    TestWorld t;
    std::vector<std::string> problems;
    // Nothing has been written at that path yet. A table that can't be read yields one problem,
    // without line or column, and an empty table.
    NameTable none = LoadNameTable(t.AssetRoot(), kItems, problems);
    EXPECT_EQ(problems, std::vector<std::string>{"game/names.yaml: the names table cannot be read"});
    EXPECT_TRUE(none.views.empty());

    // Empties the vector so that the check after the second load sees that load's problems alone.
    problems.clear();
    t.MakeSceneFile("game/names.yaml", Table(kGoodViews));
    NameTable table = LoadNameTable(t.AssetRoot(), kItems, problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(table.NameOfView("MAE"), "the front wall");
    // The table keeps its path relative to the asset root, the same form that begins the problem
    // messages.
    EXPECT_EQ(table.file, "game/names.yaml");
}

}  // namespace
}  // namespace hl::test
