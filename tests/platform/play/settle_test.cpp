// Settle runs frames until nothing is under way, and no further than its bound: a world
// that never calms returns, and an ambient call (a blinking light) is nothing under way.
#include <gtest/gtest.h>

#include "platform/play/tiny_game.h"

namespace hl::test {
namespace {

std::string Scene(bool ambient) {
    return "objects:\n  - {name: R, components: {Repeater: {ambient: " + std::to_string(ambient) + ", every: 0.1}}}\n";
}

TEST(Settle, AWorldThatNeverCalmsReturnsAtItsBound) {
    TinyGame g(Scene(false));
    g.Get<Repeater>("R").Again();
    const uint64_t before = g.game.world().FrameCount();
    play::Settled s = g.game.Settle(120);
    EXPECT_EQ(s.frames, 120);
    EXPECT_FALSE(s.calm);
    EXPECT_EQ(g.game.world().FrameCount() - before, 120u);
    EXPECT_TRUE(g.game.world().Busy());
}

TEST(Settle, AnAmbientCallAloneSettles) {
    TinyGame g(Scene(true));
    g.Get<Repeater>("R").Again();
    play::Settled s = g.game.Settle(120);
    EXPECT_EQ(s.frames, 0);
    EXPECT_TRUE(s.calm);
    EXPECT_TRUE(g.game.world().NeedsFrames()) << "the light still blinks";

    g.Get<Repeater>("R").Invoke("Again", 1);  // something under way beside it: waited out
    s = g.game.Settle(120);
    EXPECT_TRUE(s.calm);
    EXPECT_EQ(s.frames, 60);
}

}  // namespace
}  // namespace hl::test
