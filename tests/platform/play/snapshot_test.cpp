// Snapshots on a small world: each kind of state is taken, told apart and put back, in
// the world it came from and in a fresh one; absolute times are left out of equality
// but put back exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/play/tiny_game.h"

namespace hl::test {
namespace {

// A Probe holds a field of every kind; A has an image and a control, B a text.
const char* kScene = R"(
objects:
  - name: P
    components:
      Probe: {count: 1, delay: 0.5, label: a, other: A, objs: [A, B], pic: pics/a.svg,
              pics: [pics/a.svg, pics/b.svg], clip: sounds/ding.wav, ints: [1, 2]}
  - {name: A, size: [100, 100], image: pics/a.svg, tap: P.Hit}
  - {name: B, position: [0, 300], size: [200, 100], text: {text: one, font: plain, size: 40, color: "#ffffff"}}
)";

Probe& P(TinyGame& g) { return g.Get<Probe>("P"); }
PictureRef Picture(TinyGame& g, const char* path) { return g.game.world().Pictures().Get(path); }

/// Beside the scene, a stored key and a pending call, for the rows that change them.
void AddStoreAndCall(TinyGame& g) {
    g.game.Store().SetInt("KEEP", 1);
    P(g).Invoke("Second", 5);
}

/// Changes the one pending call.
void EditCall(TinyGame& g, const std::function<void(Scheduler::PendingCall&)>& edit) {
    auto calls = g.game.world().Calls().PendingCalls();
    ASSERT_EQ(calls.size(), 1u);
    edit(calls[0]);
    g.game.world().Calls().ReplaceCalls(calls);
}

/// The first line where two descriptions of a state differ, or "" when none does.
std::string FirstDifference(const std::vector<std::string>& want, const std::vector<std::string>& got) {
    for (size_t i = 0; i < std::min(want.size(), got.size()); ++i)
        if (want[i] != got[i]) return want[i] + "  became  " + got[i];
    return want.size() == got.size() ? "" : "another number of lines";
}

struct Change {
    const char* what;
    std::function<void(TinyGame&)> make;
};

const Change kChanges[] = {
    {"an int32_t field", [](TinyGame& g) { P(g).count = 7; }},
    {"a float field", [](TinyGame& g) { P(g).delay = 0.25f; }},
    {"a text field", [](TinyGame& g) { P(g).label = "b"; }},
    {"an object link", [](TinyGame& g) { P(g).other = ObjectRef(&g.Object("B")); }},
    {"an object link cut", [](TinyGame& g) { P(g).other = ObjectRef(); }},
    {"a list of links reordered", [](TinyGame& g) { std::swap(P(g).objs[0], P(g).objs[1]); }},
    {"a list of links longer", [](TinyGame& g) { P(g).objs.push_back(ObjectRef(&g.Object("A"))); }},
    {"a picture field", [](TinyGame& g) { P(g).pic = Picture(g, "pics/b.svg"); }},
    {"a picture field emptied", [](TinyGame& g) { P(g).pic = nullptr; }},
    {"a list of pictures reordered", [](TinyGame& g) { std::swap(P(g).pics[0], P(g).pics[1]); }},
    {"a sound field", [](TinyGame& g) { P(g).clip = g.game.world().Sounds().Get("sounds/dong.wav"); }},
    {"a list of numbers", [](TinyGame& g) { P(g).ints[1] = 3; }},
    {"a list of numbers shorter", [](TinyGame& g) { P(g).ints.pop_back(); }},
    {"an active flag", [](TinyGame& g) { g.Object("A").SetActive(false); }},
    {"a position", [](TinyGame& g) { g.Object("A").SetLocalPosition({10, 0, 0}); }},
    {"a depth", [](TinyGame& g) { g.Object("A").SetLocalPosition({0, 0, 1}); }},
    {"an object's picture", [](TinyGame& g) { g.Object("A").image->picture = Picture(g, "pics/b.svg"); }},
    {"an object's colour", [](TinyGame& g) { g.Object("A").image->color.a = 0.5f; }},
    {"an object's text", [](TinyGame& g) { g.Object("B").text->text = "two"; }},
    {"a control turned off", [](TinyGame& g) { g.Object("A").control->enabled = false; }},
    {"a delayed call added", [](TinyGame& g) { P(g).Invoke("Hit", 1); }},
    {"a delayed call's operation", [](TinyGame& g) { EditCall(g, [&](auto& c) { c.operation = P(g).Type().FindOperation("Hit"); }); }},
    {"a delayed call made ambient", [](TinyGame& g) { EditCall(g, [](auto& c) { c.ambient = true; }); }},
    {"a stored value", [](TinyGame& g) { g.game.Store().SetInt("KEEP", 2); }},
    {"a key added to the store", [](TinyGame& g) { g.game.Store().SetInt("KEY", 1); }},
};

TEST(Snapshot, EachKindOfStateIsToldApartAndPutBack) {
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.what);
        TinyGame g(kScene);
        AddStoreAndCall(g);
        const play::Snapshot before = g.game.Snap();
        const auto described = g.game.Describe();
        c.make(g);
        const play::Snapshot after = g.game.Snap();
        const auto changed = g.game.Describe();
        EXPECT_FALSE(after == before);
        EXPECT_NE(after.Hash(), before.Hash());
        EXPECT_TRUE(play::Snapshot::FromBytes(after.ToBytes()) == after);

        g.game.Restore(before);  // into the world it came from
        EXPECT_TRUE(g.game.Snap() == before);
        EXPECT_EQ(g.game.Snap().Hash(), before.Hash());
        EXPECT_EQ(FirstDifference(described, g.game.Describe()), "");

        TinyGame fresh(kScene);  // and the changed state into a world that never saw it
        fresh.game.Restore(after);
        EXPECT_TRUE(fresh.game.Snap() == after);
        EXPECT_EQ(fresh.game.Snap().Hash(), after.Hash());
        EXPECT_EQ(FirstDifference(changed, fresh.game.Describe()), "");
    }
}

// A call due in half a second is the same state wherever the clock stands, and a press
// that is over the same whenever it ended; how long a call has still to wait counts.
TEST(Snapshot, AbsoluteTimesAreLeftOutAndDelaysCount) {
    TinyGame g(kScene);
    const play::Snapshot calm = g.game.Snap();
    P(g).Invoke("Hit", 0.5);
    const play::Snapshot soon = g.game.Snap();

    g.game.Restore(calm);
    g.game.Frames(600);
    EXPECT_TRUE(g.game.Snap() == calm) << "ten seconds on, nothing else changed";
    P(g).Invoke("Hit", 0.5);
    EXPECT_TRUE(g.game.Snap() == soon);
    EXPECT_EQ(g.game.Snap().Hash(), soon.Hash());

    g.game.Restore(calm);
    P(g).Invoke("Hit", 0.6);
    EXPECT_FALSE(g.game.Snap() == soon);

    g.game.Restore(calm);
    ASSERT_TRUE(g.game.Tap("A"));
    EXPECT_FALSE(g.game.Snap() == calm) << "the press still shows";
    g.game.Settle();
    EXPECT_TRUE(g.game.Snap() == calm) << "the press is over";
}

// Put back, the exact times come too: a restored world plays on frame for frame.
TEST(Snapshot, ARestoredWorldPlaysOnFrameForFrame) {
    TinyGame g(kScene);
    P(g).Invoke("Chain", 0.5);  // logs the frame it runs in
    const play::Snapshot s = g.game.Snap();
    Probe::sharedLog.clear();
    g.game.Settle();
    const std::vector<std::string> played = Probe::sharedLog;
    ASSERT_EQ(played.size(), 1u);

    TinyGame other(kScene);
    other.game.Frames(100);  // its clock stands elsewhere
    Probe::sharedLog.clear();
    other.game.Restore(s);
    other.game.Settle();
    EXPECT_EQ(Probe::sharedLog, played);
    EXPECT_EQ(other.game.world().Now(), g.game.world().Now());
}

}  // namespace
}  // namespace hl::test
