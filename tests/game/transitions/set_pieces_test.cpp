// The handles, the tree pattern, the picture book and the last door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/inventory/item_manager.h"
#include "game/navigation/move_manager.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Plays the set pieces of the MoveManager through taps in a small scene: two handles whose right
// pair starts a repeating tree pattern, a book of ten pictures, and a door that unlocks with an
// item and then leads to the ending. The tests place a handle or a page by assigning its picture,
// and the next tap goes on from the picture shown. Start loads a fresh scene over an empty store;
// after that, taps change the state and Advance lets the scheduled calls run.
const char* kScene = R"(
objects:
  - name: MoveManager
    components:
      MoveManager:
        Handle1_Go: Handle1
        Handle2_Go: Handle2
        Handle1_Sp: "h1/{0..7}.svg"
        Handle2_Sp: "h2/{0..7}.svg"
        Tree_Go: Tree
        Tree_Sp: "tree/{0..3}.svg"
        Book1_Go: Book
        Book1_Sp: "book/{0..9}.svg"
        Fade_Go: Strip
        Fade_Sp: "strip/{00..13}.svg"
        Clear_fadeout: ClearFadeout
        Title_Clear: TitleClear
  - name: Tree
    position: [0, 400]
    image: tree/0.svg
  - name: Handle1
    position: [-200, 0]
    image: h1/0.svg
    tap: [MoveManager.AAAHandle_1]
  - name: Handle2
    position: [200, 0]
    image: h2/0.svg
    tap: [MoveManager.AAAHandle_2]
  - name: Book
    position: [0, -300]
    image: book/0.svg
  - name: BookNext
    position: [250, -300]
    size: [80, 80]
    tap: [MoveManager.AAPush_Book1_1]
  - name: BookBack
    position: [-250, -300]
    size: [80, 80]
    tap: [MoveManager.AAPush_Book1_2]
  - name: Door
    position: [0, -500]
    size: [100, 100]
    tap: [MoveManager.AApushButton_Door]
  - name: Strip
    position: [9000, 9000]
    image: strip/00.svg
  - name: TitleClear
    position: [9000, 9000]
  - name: ClearFadeout
    active: false
    size: [720, 1280]
    image: {color: "#000000"}
)";

class SetPieces : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene refers to these pictures by name, so they are made before a test loads it. The
        // ranges include both ends: a handle has eight positions, the book ten pages.
        t.MakePictures("h1/{0..7}.svg");
        t.MakePictures("h2/{0..7}.svg");
        t.MakePictures("tree/{0..3}.svg");
        t.MakePictures("book/{0..9}.svg");
        t.MakePictures("strip/{00..13}.svg");
        // Belongs to none of the lists above; it stands for a holder that shows no known position.
        t.MakePicture("other.svg");
    }
    // A fresh game scene over an empty store.
    void Start() {
        // Must come before the load: a KEY_HANDLE left by an earlier case would start the game
        // with the handles already solved.
        t.store->DeleteAll();
        ASSERT_TRUE(t.LoadGame(kScene));
        t.Frames(1);
        // Drops whatever loading played, so the tests count only the sounds of their own taps.
        t.sound.played.clear();
    }
    // Looked up at each call instead of being kept, because Start loads the scene anew in the
    // middle of some tests.
    MoveManager& M() { return t.Get<MoveManager>("MoveManager"); }
    ItemManager& Items() { return t.Get<ItemManager>("ItemManager"); }
    // Returns a reference, so that tests can assign a picture as well as read it.
    PictureRef& Shown(const std::string& object) { return t.Object(object).image->picture; }
    // Place of the tree's picture among the four of Tree_Sp, or -1 when it matches none, which
    // fails any comparison with an expected picture.
    int Tree() {
        MoveManager& m = M();
        for (int k = 0; k < 4; ++k)
            if (m.Tree_Sp[static_cast<size_t>(k)] == m.Tree_Go->image->picture) return k;
        return -1;
    }
    // Writes the pictures directly, without a tap: no sound is played and the pair is not judged
    // until the next tap.
    void SetHandles(int h1, int h2) {
        Shown("Handle1") = M().Handle1_Sp[static_cast<size_t>(h1)];
        Shown("Handle2") = M().Handle2_Sp[static_cast<size_t>(h2)];
    }
    TestWorld t;
};

TEST_F(SetPieces, HandleTapTurnsItAndTheRightPairSolves) {
    struct Case {
        int h1, h2;
        const char* tapped;
        int h1After, h2After;
        bool solves;
    };
    const Case cases[] = {
        {7, 2, "Handle2", 7, 3, true},   // handle 2 completes the pair
        {7, 2, "Handle1", 0, 2, false},  // handle 1 wraps from 7 to 0
        {6, 3, "Handle1", 7, 3, true},
        {0, 0, "Handle2", 0, 1, false},
        {7, 3, "Handle2", 7, 4, false},  // turning a solved handle away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tapped) + " from " + std::to_string(c.h1) + "/" + std::to_string(c.h2));
        Start();
        SetHandles(c.h1, c.h2);
        ASSERT_TRUE(t.Tap(c.tapped));
        EXPECT_EQ(Shown("Handle1"), M().Handle1_Sp[static_cast<size_t>(c.h1After)]);
        EXPECT_EQ(Shown("Handle2"), M().Handle2_Sp[static_cast<size_t>(c.h2After)]);
        EXPECT_EQ(t.sound.played, std::vector<std::string>{"push1"});
        // The pair is judged after the turn. From 7/2 a tap on handle 2 gives 7/3 and solves,
        // while starting on 7/3 the same tap gives 7/4 and does not.
        EXPECT_EQ(M().Handle_In, c.solves ? 1 : 0);
        EXPECT_EQ(M().NoBack_In, c.solves ? 1 : 0);
    }
}

TEST_F(SetPieces, SevenTapsOnHandleOneAndThreeOnHandleTwoSolveOnTheLastTap) {
    Start();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(t.Tap("Handle2"));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(t.Tap("Handle1"));
    // At this point the handles show 6/3, one turn short of the right pair.
    EXPECT_EQ(M().Handle_In, 0);
    ASSERT_TRUE(t.Tap("Handle1"));
    EXPECT_EQ(M().Handle_In, 1);
    // 3 + 6 + 1 taps with one sound each; solving adds no push1 of its own.
    EXPECT_EQ(t.sound.Count("push1"), 10u);
}

TEST_F(SetPieces, AHandleShowingNoPositionIsLeftSilent) {
    Start();
    PictureRef other = t.world->Pictures().Get("other.svg");
    Shown("Handle1") = other;
    // The tap still has to land on the handle; what is checked is that it then changes nothing.
    ASSERT_TRUE(t.Tap("Handle1"));
    EXPECT_EQ(Shown("Handle1"), other);
    EXPECT_TRUE(t.sound.played.empty());
}

TEST_F(SetPieces, SolvingBlocksForThreeSecondsThenCyclesTheTreePattern) {
    Start();
    M().wallNo = "HANDLEPASS";
    SetHandles(7, 2);
    ASSERT_TRUE(t.Tap("Handle2"));
    // The solving tap schedules exactly one strip and one end of the blocking.
    EXPECT_EQ(t.world->Calls().Pending(), 2u);
    const double solved = t.world->Now();
    // Half-second samples, clear of every step boundary: two cycles of 1, 2, 3, 1, 3, then 0 for 2.5 s.
    const std::vector<std::pair<double, int>> timeline = {
        {0.5, 0},  {1.2, 0},  {1.6, 0},  {2.5, 0},  {3.5, 1},  {4.5, 2},  {5.5, 3},  {6.5, 1},  {7.5, 3},  {8.5, 0},
        {10.0, 0}, {11.0, 1}, {12.0, 2}, {13.0, 3}, {14.0, 1}, {15.0, 3}, {16.0, 0}, {17.5, 0}, {18.5, 1},
    };
    // The pattern begins when the blocking ends at 3 s. Five pictures of one second and a pause of
    // 2.5 s make a cycle of 7.5 s, so cycles begin at about 3, 10.5 and 18 s.
    for (auto [at, picture] : timeline) {
        // Advance takes a duration, so the time already passed since the solving tap is
        // subtracted. Measuring from that tap each time keeps frame rounding from adding up over
        // the samples.
        t.Advance(at - (t.world->Now() - solved));
        SCOPED_TRACE("at " + std::to_string(at) + " s");
        EXPECT_EQ(Tree(), picture);
        EXPECT_EQ(M().NoBack_In, at < 3 ? 1 : 0);
        EXPECT_EQ(M().wallNo, at < 1.4 ? "HANDLEPASS" : "BERANDA");  // the strip's middle frame
    }
    EXPECT_EQ(M().Handle_In, 1);
    // The solved state is also stored, which is what lets a later game start with the tree already
    // cycling.
    EXPECT_EQ(t.store->GetInt("KEY_HANDLE", 0), 1);
}

TEST_F(SetPieces, TurningASolvedHandleAwayAndBackStartsASecondTreeChain) {
    Start();
    SetHandles(7, 2);
    ASSERT_TRUE(t.Tap("Handle2"));
    // Long enough for the strip and the three seconds of blocking to be over, which leaves only
    // the tree's next step pending.
    t.Advance(3.5);
    EXPECT_EQ(t.world->Calls().Pending(), 1u);  // one tree chain
    // Eight taps are a full turn: from 3 through 4, 5, 6, 7, 0, 1 and 2 back to 3. Only the last
    // one makes the pair right again.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(t.Tap("Handle2"));
    EXPECT_EQ(M().NoBack_In, 1);
    EXPECT_EQ(M().Handle_In, 1);
    t.Advance(3.5);
    EXPECT_EQ(M().NoBack_In, 0);
    EXPECT_EQ(t.world->Calls().Pending(), 2u);  // chains are not merged
}

TEST_F(SetPieces, AGameStartedWithTheHandlesSolvedCyclesTheTreeAtOnceWithoutBlocking) {
    // Loads directly instead of through Start, which would delete this key.
    t.store->SetInt("KEY_HANDLE", 1);
    ASSERT_TRUE(t.LoadGame(kScene));
    t.Frames(1);
    EXPECT_EQ(M().Handle_In, 1);
    EXPECT_EQ(Tree(), 1);
    EXPECT_EQ(M().NoBack_In, 0);
    EXPECT_EQ(M().wallNo, "MAE");
    // The first picture lasts one second, so after 1.5 s the second is up.
    t.Advance(1.5);
    EXPECT_EQ(Tree(), 2);
    t.Advance(4.0);  // 5.5 s in: the pause on picture 0
    EXPECT_EQ(Tree(), 0);
    t.Advance(2.5);  // 8 s in: the second cycle's first picture
    EXPECT_EQ(Tree(), 1);
    EXPECT_EQ(M().wallNo, "MAE");  // no strip ran
}

TEST_F(SetPieces, BookLeafsForwardAndBackWithItsWrapRules) {
    struct Case {
        int from;
        const char* control;
        int to;
    };
    // The two ends differ: Next wraps from the last page 9 to 0, but Back from page 0 goes to 1
    // and not to 9.
    const Case cases[] = {
        {0, "BookNext", 1}, {8, "BookNext", 9}, {9, "BookNext", 0},
        {0, "BookBack", 1}, {1, "BookBack", 0}, {9, "BookBack", 8},
    };
    // One scene serves all the cases, because each sets its own page and clears the sounds first.
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " from page " + std::to_string(c.from));
        t.sound.played.clear();
        Shown("Book") = M().Book1_Sp[static_cast<size_t>(c.from)];
        ASSERT_TRUE(t.Tap(c.control));
        EXPECT_EQ(Shown("Book"), M().Book1_Sp[static_cast<size_t>(c.to)]);
        EXPECT_EQ(t.sound.played, std::vector<std::string>{"book_Oto"});
    }
}

TEST_F(SetPieces, BookShowingNoPageStillSounds) {
    Start();
    PictureRef other = t.world->Pictures().Get("other.svg");
    Shown("Book") = other;
    ASSERT_TRUE(t.Tap("BookNext"));
    ASSERT_TRUE(t.Tap("BookBack"));
    // Unlike a handle, the book plays its sound even when the picture matches no page and stays as
    // it is.
    EXPECT_EQ(Shown("Book"), other);
    EXPECT_EQ(t.sound.Count("book_Oto"), 2u);
}

TEST_F(SetPieces, DoorUnlocksOnlyWithItem29HeldAndSlot9Selected) {
    struct Case {
        int32_t haveItem29, selected;
        bool unlocks;
    };
    // Both conditions must hold, and the item's value must be exactly 1: with 2 and slot 9 the
    // door stays locked.
    const Case cases[] = {{1, 9, true}, {1, 8, false}, {1, 0, false}, {0, 9, false}, {2, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("haveItem29 " + std::to_string(c.haveItem29) + ", slot " + std::to_string(c.selected));
        Start();
        Items().haveItem29 = c.haveItem29;
        Items().item_Flame_Set = c.selected;
        ASSERT_TRUE(t.Tap("Door"));
        EXPECT_EQ(M().door, c.unlocks ? 1 : 0);
        EXPECT_EQ(t.sound.Count("lastunlock"), c.unlocks ? 1u : 0u);
        // The tap that unlocks the door does not also start the ending; that takes another tap.
        EXPECT_FALSE(t.Object("ClearFadeout").ActiveSelf());
    }
}

TEST_F(SetPieces, TheOpenDoorsNextTapStartsTheEnding) {
    Start();
    Items().haveItem29 = 1;
    Items().item_Flame_Set = 9;
    ASSERT_TRUE(t.Tap("Door"));
    ASSERT_TRUE(t.Tap("Door"));
    EXPECT_TRUE(t.Object("ClearFadeout").IsShown());
    // Still one: the second tap does not unlock again.
    EXPECT_EQ(t.sound.Count("lastunlock"), 1u);
    EXPECT_EQ(M().door, 1);
    // The samples at about 4.4 s and 4.6 s enclose the moment when the title is moved from its
    // parking place at 9000 to x = 500.
    t.Advance(4.4);
    EXPECT_NE(t.Object("TitleClear").LocalPosition().x, 500);
    t.Advance(0.2);
    EXPECT_EQ(t.Object("TitleClear").LocalPosition().x, 500);
}

}  // namespace
}  // namespace hl::test
