// The door passage: five pictures after the tap, two sounds, the view kept.
#include <gtest/gtest.h>

#include "game/navigation/navigation_fixture.h"

namespace hl::test {
namespace {

struct Event {
    int frame;
    std::string what;
    bool operator==(const Event&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Event& e) { return os << e.frame << ":" << e.what; }

class DoorPassage : public ::testing::Test {
protected:
    void SetUp() override {
        t.clock.frame = 1.0 / 64;  // exact in binary, so no due time falls on a frame boundary
        ASSERT_TRUE(t.LoadGame(NavigationScene()));
        t.Frames(1);
        m = &Mover(t);
    }
    // Frames run after a tap, with every door picture change and sound by frame.
    std::vector<Event> Run(int frames) {
        std::vector<Event> events;
        for (const auto& s : t.sound.played) events.push_back({0, s});
        t.sound.played.clear();
        PictureRef last = m->DoorMove_Go->image->picture;
        for (int f = 1; f <= frames; ++f) {
            t.Frames(1);
            for (const auto& s : t.sound.played) events.push_back({f, s});
            t.sound.played.clear();
            PictureRef now = m->DoorMove_Go->image->picture;
            for (int i = 0; i < 6; ++i)
                if (now != last && now == m->DoorMove_Sp[i]) events.push_back({f, "picture " + std::to_string(i)});
            last = now;
        }
        return events;
    }
    TestWorld t;
    MoveManager* m = nullptr;
};

TEST_F(DoorPassage, OpensOverOneSecondWithTwoSounds) {
    GoTo(t, "TOBIRA2");
    PictureRef closed = m->DoorMove_Go->image->picture;
    m->move->SetLocalPosition({1, 1, 0});
    t.Call("MoveManager.AButton_Move");
    // Due at 0.18 s, then every 0.2 s from the step before; frames are 1/64 s.
    EXPECT_EQ(Run(80), (std::vector<Event>{{0, "open"},
                                           {12, "Gi_Oto"},
                                           {12, "picture 1"},
                                           {25, "picture 2"},
                                           {38, "picture 3"},
                                           {51, "picture 4"},
                                           {64, "picture 5"}}));
    EXPECT_NE(closed, m->DoorMove_Sp[5]);
    EXPECT_EQ(m->wallNo, "TOBIRA2");
    EXPECT_EQ(BoardNow(t), BoardFor("TOBIRA2"));  // MOVE_1 re-shows the view
}

TEST_F(DoorPassage, TapOnTheOpenDoorReplaysFromPictureOne) {
    t.Call("MoveManager.AButton_Move");
    Run(80);
    t.Call("MoveManager.AButton_Move");
    auto events = Run(80);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], (Event{0, "open"}));
    EXPECT_EQ(events[2], (Event{12, "picture 1"}));
    EXPECT_EQ(events.back(), (Event{64, "picture 5"}));
}

TEST_F(DoorPassage, OverlappingTapsEndOpen) {
    t.Call("MoveManager.AButton_Move");
    t.Frames(20);
    t.Call("MoveManager.AButton_Move");
    t.Frames(80);
    EXPECT_EQ(m->DoorMove_Go->image->picture, m->DoorMove_Sp[5]);
    EXPECT_EQ(t.sound.Count("open"), 2u);
    EXPECT_EQ(t.sound.Count("Gi_Oto"), 2u);
}

}  // namespace
}  // namespace hl::test
