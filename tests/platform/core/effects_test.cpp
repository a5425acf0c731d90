// Effects as the renderer asks them: how an object is drawn while one runs on it or on an
// object above it, what is drawn over it, and nothing once its time is up.
#include "platform/core/effects.h"

#include <gtest/gtest.h>

#include <memory>

namespace hl {
namespace {

// Each test builds this small tree and an empty Effects, starts effects at clock times it makes
// up, then asks for the look, decorations or running state at a later time. The lid is a child of
// the box, so it shows what an effect passes down, while the unrelated object shows where it
// stops. Effects gets raw pointers into the tree, which is declared first and so outlives it. The
// blank pictures are told apart by address alone.
struct Tree {
    std::shared_ptr<GameObject> box = std::make_shared<GameObject>("Box");
    std::shared_ptr<GameObject> lid = std::make_shared<GameObject>("Lid");
    std::shared_ptr<GameObject> other = std::make_shared<GameObject>("Other");
    Picture a{}, b{}, c{};
    Tree() { box->AddChild(lid); }
};

TEST(Effects, AShakeMovesItsTargetAndWhatLiesOnItUntilItEnds) {
    for (EffectKind kind : {EffectKind::Shake, EffectKind::Rattle}) {
        Tree t;
        Effects fx;
        fx.Start(MakeEffect(kind, t.box.get(), 10, 0.3f));
        EXPECT_NE(fx.LookOf(*t.box, 10.03).offset.x, 0);
        EXPECT_EQ(fx.LookOf(*t.lid, 10.03).offset.x, fx.LookOf(*t.box, 10.03).offset.x);
        EXPECT_EQ(fx.LookOf(*t.other, 10.03).offset.x, 0);
        // A run of 0.3 s from 10 ends at 10.3, so these two times lie just on either side of the
        // end.
        EXPECT_TRUE(fx.Running(10.29));
        EXPECT_FALSE(fx.Running(10.31));
        EXPECT_FALSE(fx.LookOf(*t.box, 10.31).Moves());
    }
}

TEST(Effects, AFlySetsOutFromWhereItWasAndEndsInPlace) {
    Tree t;
    Effects fx;
    Effect fly = MakeEffect(EffectKind::Fly, t.box.get(), 0, 0.35f);
    // Only the centre of this rect counts as the start: its 240 x 240 size must not stretch the 56
    // x 56 slot.
    fly.from = {100, 200, 240, 240};
    fx.Start(fly);
    const Rect slot{-10, -300, 56, 56};
    Rect first = fx.LookOf(*t.box, 0).Place(slot);
    EXPECT_FLOAT_EQ(first.cx, 100);
    EXPECT_FLOAT_EQ(first.cy, 200);
    EXPECT_FLOAT_EQ(first.w, 56) << "drawn at its own size, so as sharp as in its slot";
    Rect mid = fx.LookOf(*t.box, 0.17).Place(slot);
    // The bounds are loose so that the easing may change, as long as halfway lies strictly between
    // both ends.
    EXPECT_LT(mid.cy, 200);
    EXPECT_GT(mid.cy, -300);
    Rect end = fx.LookOf(*t.box, 0.35).Place(slot);
    EXPECT_FLOAT_EQ(end.cy, -300);
}

TEST(Effects, StepsShowTheirPicturesInTurnAndHoldTheLast) {
    Tree t;
    Effects fx;
    Effect steps = MakeEffect(EffectKind::Steps, t.box.get(), 0, 1.0f);
    steps.pictures = {&t.a, &t.b, &t.c};
    // Three pictures share 0.3 s, so each gets 0.1 s: 0.15 falls on the second. The last then
    // stays until the effect's full second is over, and at exactly 1.0 nothing is drawn.
    steps.run = 0.3f;
    fx.Start(steps);
    auto shown = [&](double now) {
        auto d = fx.DecorationsOf(*t.box, {700, 600}, now);
        return d.empty() ? nullptr : d[0].picture;
    };
    EXPECT_EQ(shown(0.05), &t.a);
    EXPECT_EQ(shown(0.15), &t.b);
    EXPECT_EQ(shown(0.25), &t.c);
    EXPECT_EQ(shown(0.9), &t.c);
    EXPECT_EQ(shown(1.0), nullptr);
}

TEST(Effects, AGlancePulsesOnceAndTalliesStayUntilCleared) {
    Tree t;
    Effects fx;
    Effect glance = MakeEffect(EffectKind::Glance, t.box.get(), 0, 0.7f);
    glance.pictures = {&t.a};
    fx.Start(glance);
    // The pulse peaks halfway through its 0.7 s and is still nearly invisible at 0.02.
    EXPECT_NEAR(fx.DecorationsOf(*t.box, {700, 600}, 0.35)[0].opacity, 1, 0.01);
    EXPECT_LT(fx.DecorationsOf(*t.box, {700, 600}, 0.02)[0].opacity, 0.1);
    // Two counts more than the limit must add no pips, and time 100 shows that tallies do not
    // expire.
    for (int i = 0; i < Effects::kMostPips + 2; ++i) fx.Count(t.other.get(), &t.b);
    EXPECT_EQ(fx.DecorationsOf(*t.other, {400, 160}, 100).size(), static_cast<size_t>(Effects::kMostPips));
    EXPECT_FALSE(fx.Running(100)) << "a tally keeps no frames coming";
    fx.ClearTallies();
    EXPECT_TRUE(fx.DecorationsOf(*t.other, {400, 160}, 100).empty());
}

TEST(Effects, ANewEffectOfAKindReplacesTheOldOnItsTargetAndNoneRunsLong) {
    Tree t;
    Effects fx;
    fx.Start(MakeEffect(EffectKind::Shake, t.box.get(), 0, 0.3f));
    fx.Start(MakeEffect(EffectKind::Shake, t.box.get(), 0.1, 0.3f));
    // Another kind on the same target stands beside the shake, so two effects remain of three
    // started. The 60 s asked for is cut to at most kLongest.
    fx.Start(MakeEffect(EffectKind::Crossfade, t.box.get(), 0, 60));
    ASSERT_EQ(fx.All().size(), 2u);
    EXPECT_LE(fx.All()[1].seconds, Effects::kLongest);
    fx.Expire(Effects::kLongest);
    EXPECT_TRUE(fx.Empty());
}

}  // namespace
}  // namespace hl
