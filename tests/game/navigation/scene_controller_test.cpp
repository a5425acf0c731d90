// MoveManager's scene start, frame tick and All.
#include <gtest/gtest.h>

#include "game/inventory/item_manager.h"
#include "game/navigation/move_keys.h"
#include "game/navigation/navigation_fixture.h"

namespace hl::test {
namespace {

// The two places the tick gives an overlay: kOver lies on the shown view, kParked is out of the
// way beside it.
constexpr Vec3 kOver{0, 0, 0};
constexpr Vec3 kParked{2000, 312, 0};

// The flags are stored before the load because the scene start reads them. A flag counts as set
// only when it is exactly 1: KEY_T3OPEN is stored as 2 and comes back as 0 in t3open.
TEST(SceneController, StartRestoresFlagsLinksAndShowsMae) {
    TestWorld t;
    t.store->SetInt("KEY_UE", 1);
    t.store->SetInt("KEY_T3OPEN", 2);
    t.store->SetInt("KEY_T20OPEN", 1);
    ASSERT_TRUE(t.LoadGame(NavigationScene()));
    t.Frames(1);
    auto& m = Mover(t);
    EXPECT_EQ(m.ue_In, 1);
    EXPECT_EQ(m.t3open, 0);
    EXPECT_EQ(m.t20open, 1);
    EXPECT_EQ(m.wallNo, "MAE");
    EXPECT_EQ(BoardNow(t), (Vec3{-700, 0, 0}));
    EXPECT_EQ(m.conect2.get(), &t.Object("ItemManager"));
    EXPECT_EQ(m.conect3.get(), &t.Object("ButtonPassManager"));
    EXPECT_EQ(m.conect4.get(), &t.Object("AdmobReward"));
    EXPECT_FALSE(m.conect);
    // The start also writes the flags back, so the stored 2 becomes 0 and keys that were missing
    // get a 0. The default of -1 makes a key that was not written fail here instead of passing as
    // 0.
    for (const auto& key : MoveKeys())
        EXPECT_EQ(t.store->GetInt(key.key, -1), key.key == "KEY_UE" || key.key == "KEY_T20OPEN" ? 1 : 0) << key.key;
}

TEST(SceneController, SolvedHandlesRestartTheTreeAtStart) {
    // 2 is tried beside 0 and 1 to tell "equals 1" from "is not zero".
    for (int stored : {0, 1, 2}) {
        TestWorld t;
        t.store->SetInt("KEY_HANDLE", stored);
        // The first argument is spliced inside MoveManager's braces, so it must start with a
        // comma. The second is appended to the object list, so it needs the list's indentation and
        // a closing newline.
        ASSERT_TRUE(t.LoadGame(NavigationScene(", Tree_Go: TreeHolder",
                                               "  - {name: TreeHolder, position: [3000, 3000], image: {color: \"#00ff00\"}}\n")));
        t.Frames(1);
        auto& m = Mover(t);
        EXPECT_EQ(m.Handle_In, stored == 1 ? 1 : 0);
        // Both sides are booleans: Tree_Sp[1] must be the picture for a stored 1 and must not be
        // for 0 or 2.
        EXPECT_EQ(m.Tree_Go->image->picture == m.Tree_Sp[1], stored == 1) << "KEY_HANDLE " << stored;
    }
}

TEST(SceneController, TickPlacesOverlaysByViewAndWater) {
    struct Case {
        const char* view;
        int water2;
        bool hearthDanro, hearthMae, hearthCap, snow, backShown;
    };
    // The hearth overlays depend on the view and on water2_In being 0, so each hearth view is
    // listed with and without water. Snow and the back control are checked by view alone, and UE
    // is the one row that hides back.
    const Case cases[] = {
        {"DANRO", 0, true, false, false, false, true},  {"DANRO", 1, false, false, false, false, true},
        {"MAE", 0, false, true, false, false, true},    {"MAE", 2, false, false, false, false, true},
        {"CAP", 0, false, false, true, false, true},    {"CAP", 1, false, false, false, false, true},
        {"UE", 0, false, false, false, true, false},    {"BENTI", 0, false, false, false, true, true},
        {"UETUKUE", 0, false, false, false, true, true}, {"TOU", 0, false, false, false, true, true},
        {"ENTOTU", 0, false, false, false, true, true}, {"TOUUE", 0, false, false, false, true, true},
        {"USIRO", 0, false, false, false, false, true}, {"HIDARI", 0, false, false, false, true, true},
        {"SUZI", 0, false, false, false, true, true},   {"SANTAPASS", 0, false, false, false, true, true},
        {"BERANDA", 0, false, false, false, false, true}, {"KORI", 0, false, false, false, false, true},
        {"SOUTI1", 0, false, false, false, true, true},  {"KIBAKO", 0, false, false, false, false, true},
    };
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(NavigationScene()));
    t.Frames(1);
    auto& m = Mover(t);
    auto& items = t.Get<ItemManager>("ItemManager");
    auto at = [](bool over) { return over ? kOver : kParked; };
    // One world runs through the whole table, so a row also proves that the overlay of the row
    // before it was put away.
    for (const Case& c : cases) {
        GoTo(t, c.view);
        items.water2_In = c.water2;
        // The object is moved off its spot first, so finding it at kParked shows that this tick
        // put it there.
        m.PMove_Go->SetLocalPosition({5, 5, 0});
        t.Frames(1);
        SCOPED_TRACE(std::string(c.view) + " water2 " + std::to_string(c.water2));
        EXPECT_EQ(m.PMove_Go->LocalPosition(), kParked);
        EXPECT_EQ(m.PIrori1_Go->LocalPosition(), at(c.hearthDanro));
        EXPECT_EQ(m.PIrori2_Go->LocalPosition(), at(c.hearthMae));
        EXPECT_EQ(m.PIrori3_Go->LocalPosition(), at(c.hearthCap));
        EXPECT_EQ(m.PYuki_Go->LocalPosition(), at(c.snow));
        EXPECT_EQ(m.LeftRightBack->LocalPosition(), (Vec3{-500, -170, 0}));
        EXPECT_EQ(m.LeftRightBack->ActiveSelf(), c.backShown);
    }
}

TEST(SceneController, TickShowsCoversMusicAndCandleByFlags) {
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(NavigationScene()));
    t.Frames(1);
    auto& m = Mover(t);
    struct Cover {
        int noBack, noBack2;
        bool shown;
    };
    // Either flag alone brings up the cover, but only with the value 1: the last row has a 2 and
    // expects it hidden.
    for (Cover c : {Cover{0, 0, false}, {1, 0, true}, {0, 1, true}, {1, 1, true}, {2, 0, false}}) {
        m.NoBack_In = c.noBack;
        m.NoBack2_In = c.noBack2;
        t.Frames(1);
        EXPECT_EQ(m.No_Back->ActiveSelf(), c.shown) << c.noBack << "," << c.noBack2;
    }
    // Music: 1 hides, 0 shows, anything else leaves it as it is.
    struct Music {
        int off;
        bool before, after;
    };
    // The rows for 1 and 0 start from the opposite state, so the tick has to act. The value 2 is
    // tried from both states, since one alone could not tell "left alone" from "set".
    for (Music c : {Music{1, true, false}, {0, false, true}, {2, false, false}, {2, true, true}}) {
        m.BGM->SetActive(c.before);
        m.BGMOFF_In = c.off;
        t.Frames(1);
        EXPECT_EQ(m.BGM->ActiveSelf(), c.after) << "BGMOFF_In " << c.off;
    }
    // 1 comes first, so the candle has to be hidden again at 0.
    for (int ue : {1, 0, 2}) {
        m.ue_In = ue;
        t.Frames(1);
        EXPECT_EQ(m.Candle_Go->ActiveSelf(), ue == 1) << "ue_In " << ue;
    }
    // The last door's unlock shows, so it is not told by its sound alone.
    for (int door : {1, 0, 2}) {
        m.door = door;
        t.Frames(1);
        EXPECT_EQ(m.DoorUnlock_Go->ActiveSelf(), door == 1) << "door " << door;
    }
}

TEST(SceneController, PageControlsHideAtTheFirstAndLastPage) {
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(NavigationScene()));
    t.Frames(1);
    auto& m = Mover(t);
    struct Case {
        PictureRef page;
        bool previous, next;
    };
    // The controls are chosen by comparing the picture with both ends of Kouryaku_Sp, 0 and 25. A
    // picture from another strip, or none, matches neither end and leaves both controls shown.
    for (Case c : {Case{m.Kouryaku_Sp[0], false, true}, {m.Kouryaku_Sp[25], true, false},
                   {m.Kouryaku_Sp[12], true, true}, {m.Fade_Sp[0], true, true}, {nullptr, true, true}}) {
        m.Kouryaku_Go->image->picture = c.page;
        t.Frames(1);
        EXPECT_EQ(m.KouryakuPageButton1_Go->ActiveSelf(), c.previous);
        EXPECT_EQ(m.KouryakuPageButton2_Go->ActiveSelf(), c.next);
    }
}

TEST(SceneController, AllClearsTheStoredFlagsOnly) {
    TestWorld t;
    // With each key stored as 1 the start sets all these flags, so the zeros below can only come
    // from All.
    for (const auto& key : MoveKeys()) t.store->SetInt(key.key, 1);
    ASSERT_TRUE(t.LoadGame(NavigationScene()));
    t.Frames(1);
    auto& m = Mover(t);
    GoTo(t, "DANRO");
    m.door = 1;
    m.NoBack_In = 1;
    m.BGMOFF_In = 1;
    t.Call("MoveManager.All");
    // All changes the flags; the frame after it lets the tick bring the objects in line, such as
    // the candle that follows ue_In.
    t.Frames(1);
    for (const auto& key : MoveKeys()) {
        EXPECT_EQ(key.In(m), 0) << key.key;
        EXPECT_EQ(t.store->GetInt(key.key, -1), 0) << key.key;
    }
    EXPECT_FALSE(m.Candle_Go->ActiveSelf());
    // What is not in MoveKeys survives All: the view, the board's place, the door, the cover flag
    // and the music flag.
    EXPECT_EQ(m.wallNo, "DANRO");
    EXPECT_EQ(BoardNow(t), BoardFor("DANRO"));
    EXPECT_EQ(m.door, 1);
    EXPECT_EQ(m.NoBack_In, 1);
    EXPECT_EQ(m.BGMOFF_In, 1);
}

}  // namespace
}  // namespace hl::test
