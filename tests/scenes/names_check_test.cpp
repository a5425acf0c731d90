// The names table against the shipped scenes: every view of the board and every control a
// player can tap has a name, and the table names nothing else. Taking one name out or
// adding a stale row fails the check, naming the control or the view.
#include "game/names/names_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "game/game_module.h"
#include "game/inventory/item_manager.h"
#include "platform/core/probe_component.h"
#include "platform/play/game.h"
#include "scenes/shipped_world.h"

namespace hl::test {
namespace {

// Reads the file anew on each call, so a test may edit the string it gets without changing what
// the next caller sees. A file that cannot be opened gives an empty string, which the asserts in
// Erase and InsertAfter then report.
std::string ShippedTable() {
    std::ifstream in(SourceDir() + "/assets/scenes/" + std::string(kNameTableFile));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The tappable controls of the shipped title and game screen, and their item names.
struct Shipped {
    // The steps depend on which scene is loaded: the title's controls are collected before
    // GameScene is loaded, and ItemManager is looked up after. The checks are EXPECT because
    // gtest's fatal ASSERT macros cannot be used in a constructor.
    Shipped() {
        EXPECT_TRUE(w.world->LoadSceneNow("TitleScene"));
        // The place passed in is the fallback for a control that lies in no view, so the same call
        // can serve the title and the game's frame.
        controls = TappableControls(*w.world, kTitlePlace);
        EXPECT_TRUE(w.world->LoadSceneNow("GameScene"));
        auto more = TappableControls(*w.world, kFramePlace);
        controls.insert(controls.end(), more.begin(), more.end());
        const auto& itemManager = *w.world->Find("ItemManager")->GetComponent<ItemManager>();
        // Item numbers start at 1 and the first empty name ends the list, so the item numbered n
        // is at index n - 1.
        for (int n = 1; !itemManager.NameOf(n).empty(); ++n) items.emplace_back(itemManager.NameOf(n));
    }
    ShippedWorld w;
    std::vector<TappableControl> controls;
    std::vector<std::string> items;
};

// Built on the first call and shared by the tests of this program, so the two scenes are loaded
// here only once. A failed expectation in the constructor is reported under whichever test called
// first. The result is const because later tests rely on it unchanged.
const Shipped& TheShippedScenes() {
    static const Shipped shipped;
    return shipped;
}

/// The names check's problems for the shipped table after `edit`.
std::vector<std::string> ProblemsAfter(const std::function<void(std::string&)>& edit) {
    std::string text = ShippedTable();
    edit(text);
    std::vector<std::string> problems;
    // Problems found while reading the table come first, and those found by comparing it with the
    // controls are appended. The callers compare whole vectors, so both the order and the number
    // of problems count.
    NameTable table = ReadNameTable(std::string(kNameTableFile), text, TheShippedScenes().items, problems);
    auto more = NameTableProblems(table, TheShippedScenes().controls);
    problems.insert(problems.end(), more.begin(), more.end());
    return problems;
}

// Removes the first match only. Pass the row with its indent and its line break, or a partial line
// stays behind in the YAML. The assert returns from this helper alone, so after a failed match the
// caller carries on with the text unedited.
void Erase(std::string& text, const std::string& line) {
    auto at = text.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    text.erase(at, line.size());
}

// The new text goes directly behind the match, so `line` must end with its line break for `added`
// to start a row of its own.
void InsertAfter(std::string& text, const std::string& line, const std::string& added) {
    auto at = text.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    text.insert(at + line.size(), added);
}

TEST(ShippedNames, EveryViewAndEveryControlAPlayerCanTapHasAName) {
    // Each problem becomes its own failure, so one run lists every name that is missing or stale.
    for (const std::string& problem :
         CheckNameTable(Hearthlight(), TheShippedScenes().w.registry, SourceDir() + "/assets"))
        ADD_FAILURE() << problem;
    EXPECT_EQ(HearthlightContentProblems(SourceDir() + "/assets"), std::vector<std::string>{}) << "as --check runs it";
}

// Without its table the game's scenes fail once, not once per view; a folder of other
// scenes than the game's has nothing to name.
TEST(ShippedNames, ATableMissingIsOneProblemAndOtherScenesNeedNone) {
    namespace fs = std::filesystem;
    TestWorld copy;
    const auto& registry = TheShippedScenes().w.registry;
    // Checked before the copy below, while the folder does not yet hold the game's scenes.
    EXPECT_EQ(CheckNameTable(Hearthlight(), registry, copy.AssetRoot()), std::vector<std::string>{});
    fs::copy(SourceDir() + "/assets", copy.AssetRoot(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Only the table goes; the views and controls stay. The one-element result therefore shows
    // that their missing names are not reported as well.
    fs::remove(copy.AssetRoot() + "/scenes/" + std::string(kNameTableFile));
    EXPECT_EQ(CheckNameTable(Hearthlight(), registry, copy.AssetRoot()),
              std::vector<std::string>{"game/names.yaml: the names table cannot be read"});
}

TEST(ShippedNames, EveryControlOfANewGameIsNamedByItsPlayId) {
    std::vector<std::string> problems;
    NameTable table = LoadNameTable(SourceDir() + "/assets", TheShippedScenes().items, problems);
    ASSERT_EQ(problems, std::vector<std::string>{});
    play::Game game({Hearthlight(), SourceDir() + "/assets"});
    auto expectNamed = [&](const char* screen) {
        auto controls = game.Controls();
        // Without this, a screen offering no controls would pass, as the loop below would check
        // nothing.
        EXPECT_FALSE(controls.empty()) << screen;
        for (const play::Control& c : controls) EXPECT_NE(table.NameOfControl(c.id), "") << screen << ": " << c.id;
    };
    expectNamed("the title");
    ASSERT_TRUE(game.Tap("NewGameButton"));
    game.Settle();
    ASSERT_EQ(game.world().SceneName(), "GameScene");
    expectNamed("the first view");
    // The lookup takes the whole path of a control, while the table's row is keyed by the object's
    // name alone, as in MAE_Sofa1 below.
    EXPECT_EQ(table.NameOfControl("ViewWindow/ViewBoard/View_MAE/MAE_Fireplace"), "the fireplace");
    EXPECT_EQ(table.NameOfView("SOUTI1"), "the snow-globe box");
    EXPECT_EQ(table.AreaOfView("SOUTI1"), "the veranda");
    EXPECT_EQ(table.NameOfControl("ViewWindow/ViewBoard/View_DANRO/Item2_Ari"), "the poker") << "an item's own name";
}

/// "game/names.yaml:LINE:7" of the row of `key` in `text` (a control's row).
std::string RowOf(const std::string& text, const std::string& key) {
    auto at = text.find("      " + key + ":");
    return std::string(kNameTableFile) + ":" + std::to_string(std::count(text.begin(), text.begin() + at, '\n') + 1) +
           ":7";
}

TEST(ShippedNames, TheCheckFailsOnAMissingNameAndOnAStaleRow) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> edit;
        // The whole message when rowKey is empty, otherwise only the part that follows the row's
        // place.
        std::string problem;
        std::string rowKey = "";  ///< the problem begins with this row's place in the edited table
    } cases[] = {
        {"a control's name taken out", [](std::string& t) { Erase(t, "      MAE_Sofa1: the left sofa\n"); },
         "the control MAE_Sofa1 (ViewWindow/ViewBoard/View_MAE/MAE_Sofa1) has no name: give it one under MAE in "
         "game/names.yaml"},
        {"a frame control's name taken out", [](std::string& t) { Erase(t, "  BackButton: the back arrow\n"); },
         "the control BackButton (NavAnchor/LeftRightBack/BackButton) has no name: give it one under frame in "
         "game/names.yaml"},
        {"a title control's name taken out",
         [](std::string& t) { Erase(t, "  PrivacyLink: the privacy-policy link\n"); },
         "the control PrivacyLink (PrivacyLink) has no name: give it one under title in game/names.yaml"},
        {"a view's row taken out",
         [](std::string& t) { Erase(t, "  PLANT:\n    name: the poinsettia\n    area: the living room\n"); },
         "view PLANT has no name: give it a row under views in game/names.yaml"},
        {"a stale row",
         [](std::string& t) {
             InsertAfter(t, "      MAE_Sofa2: the right sofa\n", "      MAE_Sofa3: the third sofa\n");
         },
         ": MAE_Sofa3 names no control a player can tap (a stale row: delete it)", "MAE_Sofa3"},
        {"a control under another view",
         [](std::string& t) {
             // The control still has a name, but under the wrong view, so one problem about the
             // place is expected and none about a missing name.
             Erase(t, "      MAE_Plant: the poinsettia\n");
             InsertAfter(t, "      Hotspot_UsiroDinnerDesk: the dinner desk\n", "      MAE_Plant: the poinsettia\n");
         },
         ": MAE_Plant is listed under USIRO but lies in MAE", "MAE_Plant"},
    };
    // The unedited table must give no problems, so that whatever a case below reports comes from
    // its edit.
    EXPECT_EQ(ProblemsAfter([](std::string&) {}), std::vector<std::string>{}) << "the shipped table";
    for (const Case& c : cases) {
        // Edited here only to find the row's line, which the edit itself can shift; ProblemsAfter
        // applies the same edit to a fresh copy.
        std::string edited = ShippedTable();
        c.edit(edited);
        std::string problem = c.rowKey.empty() ? c.problem : RowOf(edited, c.rowKey) + c.problem;
        EXPECT_EQ(ProblemsAfter(c.edit), std::vector<std::string>{problem}) << c.what;
    }
}

TEST(NamesCheck, TappableControlsAreEveryBoundControlEnabledOrNotInTheViewItsFileGives) {
    TestWorld t;
    // Registered before loading because the scene text names Probe as a component.
    t.registry.Add<Probe>();
    ASSERT_TRUE(t.Load(R"(
objects:
  - name: P
    components: {Probe: {}}
  - name: Board
    children:
      - name: View_MAE
        children:
          - {name: Door, size: [100, 100], tap: P.Hit}
          - name: Holder
            active: false
            children: [{name: Knob, size: [100, 100], tap: P.Hit, enabled: false}]
          - {name: Picture, size: [100, 100], image: {color: "#000000"}}
          - {name: Unbound, size: [100, 100], tap: []}
      - name: View_NOSUCH
        children: [{name: Stray, size: [100, 100], tap: P.Hit}]
  - name: SackGroup
    children:
      - name: Sack_OKEMARU
        children: [{name: Rope, size: [100, 100], tap: P.Hit}]
  - {name: Menu, size: [100, 100], tap: P.Hit}
)"));
    std::vector<std::string> found;
    for (const TappableControl& c : TappableControls(*t.world, kFramePlace))
        found.push_back(c.key + " " + c.place + " " + c.path);
    // Knob counts although it is disabled and its holder inactive, while Picture has no tap and
    // Unbound an empty one, so both are left out. Stray falls back to the frame because
    // View_NOSUCH is no view of the board, and Rope takes its place from the Sack_ object above
    // it. The order is that of the scene text.
    EXPECT_EQ(found, (std::vector<std::string>{"Door MAE Board/View_MAE/Door", "Knob MAE Board/View_MAE/Holder/Knob",
                                               "Stray frame Board/View_NOSUCH/Stray",
                                               "Rope OKEMARU SackGroup/Sack_OKEMARU/Rope", "Menu frame Menu"}));
}

TEST(NamesCheck, TwoTappableObjectsOfOneNameAreRefused) {
    std::vector<std::string> problems;
    // The table names Door under frame, so neither control lacks a name and the clash is what
    // remains to report about them.
    NameTable table =
        ReadNameTable("t.yaml", "areas: [the roof]\nviews: {}\nframe: {Door: the door}\ntitle: {}\n", {}, problems);
    std::vector<std::string> found;
    // The empty views section leaves the board's views unnamed; those problems begin with "view "
    // and are dropped here, so the test does not depend on the list of views.
    for (const std::string& p : NameTableProblems(table, {{"Door", "frame", "A/Door"}, {"Door", "frame", "B/Door"}}))
        if (!p.starts_with("view ")) found.push_back(p);
    EXPECT_EQ(
        found,
        std::vector<std::string>{
            "two controls are called Door (A/Door and B/Door): rename one, so that its name in t.yaml says which"});
}

}  // namespace
}  // namespace hl::test
