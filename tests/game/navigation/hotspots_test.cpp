// Every hotspot handler: its condition, the lock flag it reads, its view and its sounds.
#include <gtest/gtest.h>

#include "game/navigation/hotspot_cases.h"
#include "game/navigation/navigation_fixture.h"

namespace hl::test {
namespace {

TEST(Hotspots, EachHandlerOpensItsViewOnlyWhenItsFlagsAllowIt) {
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(NavigationScene()));
    t.Frames(1);
    auto& m = Mover(t);
    constexpr Vec3 kAside{1, 1, 0};
    for (const HotspotCase& c : HotspotCases()) {
        std::string trace = c.handler + " on " + c.from;
        for (const auto& s : c.setup) trace += " " + s;
        SCOPED_TRACE(trace);
        t.Call("MoveManager.All");
        Assign(t, {"ItemManager.key_In=0", "ItemManager.haveItem20=0", "ItemManager.tama10_In=0"});
        Assign(t, c.setup);
        GoTo(t, c.from);
        m.move->SetLocalPosition(kAside);  // shows whether the handler moved the board at all
        t.sound.played.clear();
        t.Call("MoveManager." + c.handler);
        t.Advance(1);  // lets a frame strip run out (two frames a step at 60 a second)
        EXPECT_EQ(m.wallNo, c.to);
        EXPECT_EQ(BoardNow(t), c.ignored ? kAside : BoardFor(c.to));
        EXPECT_EQ(t.sound.played, c.sounds);
        ExpectFields(t, c.after);
    }
}

// After the first step outside, the inside hotspots guarded by soto_In no longer open.
TEST(Hotspots, StepOntoTheVerandaClosesTheInsideHotspots) {
    TestWorld t;
    ASSERT_TRUE(t.LoadGame(NavigationScene()));
    t.Frames(1);
    auto& m = Mover(t);
    GoTo(t, "TOBIRA1");
    t.Call("MoveManager.AAABeranda");
    t.Advance(1);
    ASSERT_EQ(m.wallNo, "BERANDA");
    t.Frames(1);
    EXPECT_EQ(t.store->GetInt("KEY_SOTO", 0), 1);
    for (const char* handler : {"AKabetana", "ASofasita1", "ASofasita2", "ATukue", "ACap", "ATawa", "AAAAPlant",
                                "ACappass"}) {
        GoTo(t, "MAE");
        t.Call(std::string("MoveManager.") + handler);
        EXPECT_EQ(m.wallNo, "MAE") << handler;
    }
}

}  // namespace
}  // namespace hl::test
