// The board table (positions and back), Display, and views placed on the board by `view:`.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/navigation/navigation_fixture.h"

namespace hl::test {
namespace {

// In these samples x is a multiple of -700 (DANRO is 13 times, SUZIPASSOPEN 20 times). The rows
// lie at 0 and 716, then 600 apart up to 3116. The values are whole numbers that a float holds
// exactly, so EXPECT_EQ is enough.
TEST(ViewBoard, PositionsFollowTheGrid) {
    struct Case {
        const char* view;
        float x, y;
    };
    for (Case c : {Case{"MAE", -700, 0}, {"DANRO", -9100, 0}, {"SOFASITA2", -10500, 0}, {"TUKUE", -700, 716},
                   {"SUZIPASSOPEN", -14000, 716}, {"TAWAPASS", -700, 1316}, {"HANDLEPASS", -14000, 1316},
                   {"UE", -6300, 1916}, {"BENTINEZIOPEN", -14000, 1916}, {"RISUPASSOPEN", -10500, 2516},
                   {"PREOPEN", -700, 3116}, {"PHOTO", -4900, 3116}}) {
        auto at = BoardPosition(c.view);
        ASSERT_TRUE(at) << c.view;
        EXPECT_EQ(at->x, c.x) << c.view;
        EXPECT_EQ(at->y, c.y) << c.view;
    }
}

// insert returns false in second for a value already in the set. Two views on one spot would show
// together, as the board's position alone decides what is seen.
TEST(ViewBoard, EveryViewHasItsOwnIdentifierAndSpot) {
    std::set<std::string_view> ids;
    std::set<std::pair<float, float>> spots;
    for (auto view : AllViews()) {
        auto at = BoardPosition(view);
        ASSERT_TRUE(at) << view;
        EXPECT_TRUE(ids.insert(view).second) << view << " is on the board twice";
        EXPECT_TRUE(spots.insert({at->x, at->y}).second) << view << " shares its spot";
    }
}

// Back leads to a view of the board, and back after back ends at the front pair (MAE and
// USIRO lead to each other) or at a view left another way.
TEST(ViewBoard, BackLeadsUpToTheFrontView) {
    // The views of the board for which BackParent has no answer. A view added without a parent
    // must be listed here, and one that gains a parent must be taken out.
    const std::set<std::string_view> unmapped{"BERANDA", "TOUUE", "UE"};
    for (auto view : AllViews()) {
        auto parent = BackParent(view);
        EXPECT_EQ(!parent, unmapped.count(view) == 1) << view;
        std::string_view at = view;
        // The walk stops at the front pair or where no parent is left. A path without repeats
        // cannot take as many steps as there are views, so reaching that number means a circle.
        for (size_t steps = 0; parent && at != "MAE" && at != "USIRO"; ++steps) {
            ASSERT_TRUE(BoardPosition(*parent)) << "back from " << at << " leads to " << *parent << ", no view";
            ASSERT_LT(steps, AllViews().size()) << "back from " << view << " goes round in a circle";
            at = *parent;
            parent = BackParent(at);
        }
    }
    EXPECT_EQ(BackParent("MAE"), "USIRO");
    EXPECT_EQ(BackParent("USIRO"), "MAE");
    for (const char* name : {"mae", "MAE ", "", "NOWHERE"}) EXPECT_FALSE(BackParent(name)) << '"' << name << '"';
}

TEST(ViewBoard, IdentifiersAreComparedExactly) {
    for (const char* name : {"mae", "MAE ", " MAE", "Mae", "", "MAE2", "NOWHERE"})
        EXPECT_FALSE(BoardPosition(name)) << '"' << name << '"';
}

// Display sets a position and does not add to it, so the second call leaves the board in place. An
// unknown name in wallNo also leaves it at the last known view.
TEST(ViewBoard, DisplayMovesTheBoardOnlyForKnownViews) {
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(NavigationScene()));
    t.Frames(1);
    auto& m = Mover(t);
    GoTo(t, "RISUPASSOPEN");
    EXPECT_EQ(BoardNow(t), (Vec3{-10500, 2516, 0}));
    m.Display();
    EXPECT_EQ(BoardNow(t), (Vec3{-10500, 2516, 0}));
    for (const char* name : {"mae", "MAE ", ""}) {
        GoTo(t, name);
        EXPECT_EQ(BoardNow(t), (Vec3{-10500, 2516, 0})) << '"' << name << '"';
    }
}

TEST(ViewBoard, SceneObjectsArePlacedAtTheirViewOnTheBoard) {
    TestWorld t;
    ASSERT_TRUE(t.Load(R"(
objects:
  - name: Board
    children:
      - {name: Front, view: MAE}
      - {name: Tower, view: TOUUE}
)"));
    // An object with a view gets the board position with both signs turned. MAE puts the board at
    // -700, so its object stands at 700 and the two add up to 0, the middle of the screen.
    EXPECT_EQ(t.Object("Board/Front").LocalPosition(), (Vec3{700, 0, 0}));
    EXPECT_EQ(t.Object("Board/Tower").LocalPosition(), (Vec3{9100, -2516, 0}));
    // An unknown view is reported as a problem of the scene and quotes the name; the comparison is
    // exact here too.
    auto problems = t.Problems("objects:\n  - {name: Lost, view: mae}\n");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"mae\" is not a known view"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace hl::test
