// The coin places, the set places and the orb, with their timings.
#include <string>
#include <vector>

#include "inventory_fixture.h"

namespace hl::test {
namespace {

// Exercises the puzzles that use up a selected item: three coin places, six set places and the
// orb. A call on an empty place turns a fitting selected slot into a small code in Coin_In or
// Set_In and drops the selection; a call on a filled place puts the code back to 0. The next frame
// brings the shown objects in line with the codes. The orb and the key behind it run on timers
// with NoBack_In at 1 meanwhile, and the key can be taken only once Orb_In is set.
class ItemPuzzles : public InventoryTest {
protected:
    // `place` counts from 0 and must stay within 0 to 2, because it indexes the array unchecked.
    // Every place has its own picture list, and the index found there can be compared directly
    // with the code in Coin_In.
    int CoinPicture(int place) {
        const auto* pictures = std::array{&im().Coin_Sp1, &im().Coin_Sp2, &im().Coin_Sp3}[place];
        return ShownIndex(im().Coin_Go[place], *pictures, 4);
    }
};

TEST_F(ItemPuzzles, ACoinPlaceTakesTheSelectedSlotsCodeAndGivesItBack) {
    Start();
    Hold({1, 2, 3, 4});
    t.Frames(1);
    Select(2);
    t.Call("ItemManager.Push_Coin_2");
    EXPECT_EQ(im().Coin_In[1], 2);
    EXPECT_EQ(im().item_Flame_Set, 0);
    EXPECT_EQ(im().Item_Flame->LocalPosition(), (Vec3{300, -252, 0}));
    t.Frames(1);
    EXPECT_EQ(CoinPicture(1), 2);
    EXPECT_EQ(im().CoinHiki_Go[1]->image->picture, im().Coin_Sp2[2]) << "the wider view shows it seated too";
    Select(4);
    t.Call("ItemManager.Push_Coin_2");  // a full place empties, whatever is selected
    EXPECT_EQ(im().Coin_In[1], 0);
    // Emptying a coin place leaves the selection alone, here slot 4. Emptying a set place clears
    // it, as the test of the set places shows.
    EXPECT_EQ(im().item_Flame_Set, 4);
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"push1", "push1"}));

    for (const char* place : {"Push_Coin_1", "Push_Coin_2", "Push_Coin_3"}) {
        Select(4);  // one item fills every place in turn
        t.Call(std::string("ItemManager.") + place);
    }
    // Slot 4 is stored as code 3, so codes are not slot numbers. Place 2 was emptied above;
    // otherwise its call in the loop would have emptied it instead of filling it.
    EXPECT_EQ(im().Coin_In, (std::vector<int32_t>{3, 3, 3}));
}

TEST_F(ItemPuzzles, ACoinPlaceIgnoresOtherSlotsAndFreezesOnceLockFiveIsOpen) {
    Start();
    Hold({1, 3});
    t.Frames(1);
    Select(3);
    t.Call("ItemManager.Push_Coin_1");
    EXPECT_EQ(im().Coin_In[0], 0);
    Select(1);
    mm().t5open = 1;
    t.Call("ItemManager.Push_Coin_1");
    // The code is written directly because the open lock already blocks filling. The call then
    // shows that emptying is blocked as well.
    im().Coin_In[2] = 1;
    t.Call("ItemManager.Push_Coin_3");
    EXPECT_EQ(im().Coin_In, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_EQ(im().item_Flame_Set, 1);
}

TEST_F(ItemPuzzles, SetPlacesTakeTheTwoBallsAndEmptyAgain) {
    Start();
    Hold({4, 10, 20});
    t.Frames(1);
    Select(4);  // the slot shows item 4, not the red ball
    t.Call("ItemManager.ASet_1");
    EXPECT_EQ(im().Set_In[0], 0);
    EXPECT_EQ(im().item_Flame_Set, 4);

    Select(10);
    t.Call("ItemManager.ASet_2");
    EXPECT_EQ(im().Set_In[1], 1);
    EXPECT_EQ(im().item_Flame_Set, 0);
    EXPECT_EQ(im().Item_Flame->LocalPosition(), (Vec3{143, -339, 0}));  // the frame moves at the next tick
    t.Frames(1);
    EXPECT_EQ(im().Item_Flame->LocalPosition(), (Vec3{300, -252, 0}));
    EXPECT_TRUE(im().Set_Go[1]->ActiveSelf());
    EXPECT_FALSE(im().Set_Go[0]->ActiveSelf());

    // Slot 4 was refused while item 4 was the one it showed. With item 24 held the same slot is
    // accepted and gives code 2, whereas slot 10 gave code 1.
    Hold({24});
    im().item_Flame_Set = 4;
    t.Call("ItemManager.ASet_6");
    EXPECT_EQ(im().Set_In[5], 2);
    // Slot 7 has no part in this puzzle, yet the filled place still empties, and the unrelated
    // selection is dropped with it.
    im().item_Flame_Set = 7;
    t.Call("ItemManager.ASet_2");
    EXPECT_EQ(im().Set_In[1], 0);
    EXPECT_EQ(im().item_Flame_Set, 0);
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"push1", "push1", "push1"}));

    im().Set_In = {1, 2, 1, 2, 1, 2};
    im().item_Flame_Set = 10;
    // The miss operation empties all six places at once but keeps the selection and adds no sound,
    // so the count stays at three.
    t.Call("ItemManager.ASet_Miss");
    EXPECT_EQ(im().Set_In, (std::vector<int32_t>(6, 0)));
    EXPECT_EQ(im().item_Flame_Set, 10);
    EXPECT_EQ(t.sound.played.size(), 3u);
}

TEST_F(ItemPuzzles, TheOrbMovesInThreeStepsAndItsItemsAppear) {
    Start();
    Hold({10});
    // All three steps are hidden first, so any step seen later was switched on by the move itself.
    for (auto& step : im().Orb_Go) step->SetActive(false);
    t.Frames(1);
    EXPECT_FALSE(im().OrbItem1->ActiveSelf());
    Select(10);
    t.Call("ItemManager.AOrbMove_ari");
    EXPECT_EQ(im().Orb_In, 1);
    EXPECT_EQ(im().item_Flame_Set, 0);
    EXPECT_EQ(mm().NoBack_In, 1);
    auto shown = [&] {
        return std::vector<bool>{im().Orb_Go[0]->ActiveSelf(), im().Orb_Go[1]->ActiveSelf(), im().Orb_Go[2]->ActiveSelf()};
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    t.Advance(1.5 - 2.0 / 60);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(im().OrbItem1->ActiveSelf() && im().OrbItem1Hiki->ActiveSelf());
    EXPECT_TRUE(im().OrbItem2->ActiveSelf() && im().OrbItem2Hiki->ActiveSelf());
    EXPECT_TRUE(Overlay(10));
    t.Frames(3);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    // The clock now stands at (1.5 - 2/60) + 3/60 + (1.5 - 5/60) = 3 - 4/60 s. The six frames that
    // follow carry it 2/60 s past the last step.
    t.Advance(1.5 - 5.0 / 60);  // 3 s after the tap, less a few frames
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(mm().NoBack_In, 1);
    t.Frames(6);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(mm().NoBack_In, 0);
    EXPECT_TRUE(t.sound.played.empty());

    im().item_Flame_Set = 10;
    t.Call("ItemManager.AOrbMove_ari");  // once only
    EXPECT_EQ(im().item_Flame_Set, 10);
}

TEST_F(ItemPuzzles, TheCageKeyIsTakenThroughTheOrbOnlyAfterItMoved) {
    Start();
    im().OrbSurinuke_Go->SetActive(false);
    t.Call("ItemManager.AOrbSurinuke");
    EXPECT_FALSE(im().OrbSurinuke_Go->ActiveSelf());
    EXPECT_EQ(mm().NoBack_In, 0);

    // Setting the flag directly stands for a finished orb move without playing its 3 s of steps.
    im().Orb_In = 1;
    t.Call("ItemManager.AOrbSurinuke");
    EXPECT_TRUE(im().OrbSurinuke_Go->ActiveSelf());
    EXPECT_EQ(mm().NoBack_In, 1);
    t.Advance(2.0 - 2.0 / 60);
    EXPECT_EQ(im().haveItem11, 0);
    t.Frames(3);
    EXPECT_EQ(im().haveItem11, 1);
    EXPECT_FALSE(im().OrbSurinuke_Go->ActiveSelf());
    EXPECT_EQ(mm().NoBack_In, 0);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(CloseUp(), 11);
    EXPECT_EQ(t.sound.played, std::vector<std::string>{"ItemGet"});
    EXPECT_FALSE(im().OrbItem1->ActiveSelf());
    EXPECT_TRUE(im().OrbItem2->ActiveSelf());

    // Item 11 is held by now, so the call must not show the animation object again.
    t.Call("ItemManager.AOrbSurinuke");
    EXPECT_FALSE(im().OrbSurinuke_Go->ActiveSelf());
}

}  // namespace
}  // namespace hl::test
