// The house's drawn answers: each starts on what the world does and ends in its time, the
// reduced-motion setting starts none, and taps during them play exactly as without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "watched_game.h"

namespace hl::test {
namespace {

struct EffectCase {
    const char* what;
    std::function<void(WatchedGame&)> setUp;  ///< the state and view before the tap
    const char* tap;
    double before;        ///< seconds run after the tap before looking
    EffectKind kind;
    const char* target;   ///< the object it is on
    float longest;        ///< it must be over within this many seconds
    const char* sound;    ///< the clip it plays, or nullptr
};

void View(WatchedGame& g, const char* view) { g.Show(view); }

const std::vector<EffectCase>& Cases() {
    static const std::vector<EffectCase> cases = {
        {"a press that opens nothing shakes it", [](WatchedGame& g) { View(g, "CANDLEPASS"); }, "CandleBox_Hasp", 0,
         EffectKind::Shake, "CandleBox_Hasp", 0.4f, "nudge"},
        {"a wrong item on a spot shakes the spot",
         [](WatchedGame& g) {
             View(g, "CANDLEPASSOPEN");
             g.Tap("Item18_Ari");  // the hand warmer, into slot 8
             g.RunSeconds(2);
             g.Tap("Item8_Icon");
             g.RunSeconds(1);
             View(g, "TAWAPASS");
         },
         "Spot_TawapassGlass", 0, EffectKind::Shake, "Spot_TawapassGlass", 0.4f, "nudge"},
        {"a control drawn by a picture under it shakes that picture", [](WatchedGame& g) { View(g, "TAWAPASS"); },
         "Hotspot_TawapassBracket1", 0, EffectKind::Shake, "Coin_0", 0.4f, "nudge"},
        {"the candle box's right code with its candle unlit rattles",
         [](WatchedGame& g) {
             View(g, "CANDLEPASS");
             g.Locks().buttonNo = 1;
         },
         "CandleBox_Hasp", 0, EffectKind::Rattle, "CandleBox_Hasp", 0.4f, "rattle"},
        {"... and the wick smokes",
         [](WatchedGame& g) {
             View(g, "CANDLEPASS");
             g.Locks().buttonNo = 1;
         },
         "CandleBox_Hasp", 0, EffectKind::Glance, "View_CANDLEPASS", 1, nullptr},
        {"the tower box's right lamps with its glass empty glint on the glass",
         [](WatchedGame& g) {
             View(g, "TAWAPASS");
             g.Locks().buttonNo = 1;
             g.Items().wine_In = 0;
         },
         "Hotspot_TawaLatch", 0, EffectKind::Glance, "View_TAWAPASS", 1, "rattle"},
        {"the candle box opens in steps",
         [](WatchedGame& g) {
             View(g, "CANDLEPASS");
             g.Locks().buttonNo = 1;
             g.Items().fire2_In = 1;
         },
         "CandleBox_Hasp", 0.25, EffectKind::Steps, "View_CANDLEPASSOPEN", 0.3f, "unlock"},
        {"the gold present opens in steps",
         [](WatchedGame& g) {
             View(g, "PREZENTPASSUP");
             g.Locks().buttonNo = 1;
         },
         "PREZENTPASSUP_Hasp", 0.25, EffectKind::Steps, "View_PREZENTPASSOPEN", 0.3f, "unlock"},
        {"the Santa box opens in steps",
         [](WatchedGame& g) {
             View(g, "SANTAPASS");
             g.Locks().buttonNo = 1;
             g.Items().haveItem19 = 1;
         },
         "SANTAPASS_Lid", 0.25, EffectKind::Steps, "View_SANTAPASSOPEN", 0.3f, "unlock"},
        {"a picked-up item flies to its slot", [](WatchedGame& g) { View(g, "CANDLEPASSOPEN"); }, "Item18_Ari", 0,
         EffectKind::Fly, nullptr, 0.4f, nullptr},
        {"a turn crossfades the view", [](WatchedGame& g) { View(g, "CANDLEPASS"); }, "BackButton", 0,
         EffectKind::Crossfade, "ViewBoard", 0.12f, nullptr},
        {"the last door swings open before the fade",
         [](WatchedGame& g) {
             View(g, "TOBIRA2");
             g.Move().door = 1;
         },
         "TOBIRA2_Keyhole", 0, EffectKind::Steps, "View_TOBIRA2", 4, nullptr},
    };
    return cases;
}

// Every opening drawn in steps, with the view a player opens it from.
struct OpeningCase {
    const char* from;
    const char* open;
};

const OpeningCase kOpenings[] = {
    {"SOTOTUKUE", "CANDLEPASSOPEN"}, {"SOTONIDAN", "SOTONIDANUEOPEN"}, {"SOTONIDAN", "SOTONIDANSITAOPEN"},
    {"UETUKUE", "SANTAPASSOPEN"},    {"KABETANA", "PREZENTPASSOPEN"},  {"NIDAN", "NIDANSITAOPEN"},
    {"NIDANSITAOPEN", "CAPPASSOPEN"}, {"KABETANA", "SUZIPASSOPEN"},     {"TUKUE", "TAWAPASSOPEN"},
    {"BENTI", "CAKEPASSOPEN"},       {"BENTI", "ORBPASSOPEN"},          {"NIDAN", "RISUPASSOPEN"},
    {"BENTI", "BENTINEZIOPEN"},      {"TUKUE", "BOOKOPEN"},             {"SOTOTUKUE", "CAKEOPEN"},
    {"HOUSE", "HOUSEOPEN"},          {"HOUSE", "HOUSEOPEN2"},           {"SOFA2", "PREOPEN"},
    {"SOFA2", "PREOPEN2"},           {"SOUTI1", "SOUTI3OPEN"},
};

TEST(Feedback, EveryOpeningComesIntoSightInTwoDrawnSteps) {
    for (const OpeningCase& c : kOpenings) {
        SCOPED_TRACE(c.open);
        WatchedGame g;
        g.Show(c.from);
        ASSERT_EQ(g.Running(EffectKind::Steps), nullptr);
        g.Move().wallNo = c.open;
        g.Move().Display();
        g.Frame();
        const Effect* e = g.Running(EffectKind::Steps);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->target, g.Object(std::string("View_") + c.open));
        EXPECT_EQ(e->pictures.size(), 2u);
        g.RunSeconds(0.3);
        EXPECT_EQ(g.Running(EffectKind::Steps), nullptr);
    }
}

// Back from a close-up of what lies inside, the box is already open: no steps again.
TEST(Feedback, BackFromACloseUpInsideDrawsNoSteps) {
    const OpeningCase closeUps[] = {{"BOOKUP1", "BOOKOPEN"}, {"NAIHU", "NIDANSITAOPEN"}, {"CAPPASSOPEN", "NIDANSITAOPEN"}};
    for (const OpeningCase& c : closeUps) {
        SCOPED_TRACE(c.from);
        WatchedGame g;
        g.Show(c.open);
        g.Show(c.from);
        ASSERT_TRUE(g.Tap("BackButton"));
        ASSERT_EQ(g.Move().wallNo, c.open);
        EXPECT_EQ(g.Running(EffectKind::Steps), nullptr);
        g.RunSeconds(0.5);
        g.Show("TUKUE");  // leaving by another way, and opening it again, draws them
        g.Move().wallNo = c.open;
        g.Move().Display();
        g.Frame();
        EXPECT_NE(g.Running(EffectKind::Steps), nullptr);
    }
}

TEST(Feedback, EveryRuleNamesWhatTheHouseHolds) {
    WatchedGame g;
    EXPECT_EQ(EffectRuleProblems(g.watch.Rules(), g.game.world()), std::vector<std::string>{});
    EffectRules broken = g.watch.Rules();
    broken.steps[0].object = "View_NOWHERE";
    broken.glances[0].picture = "pictures/effects/none.svg";
    auto problems = EffectRuleProblems(broken, g.game.world());
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("View_NOWHERE"), std::string::npos);
    EXPECT_NE(problems[1].find("none.svg"), std::string::npos);
    // Every glance and tally names an operation some control of the house binds.
    auto bound = [&](const std::string& op) {
        std::function<bool(const GameObject&)> walk = [&](const GameObject& o) {
            auto ops = OperationsOf(o);
            if (std::find(ops.begin(), ops.end(), op) != ops.end()) return true;
            for (const auto& c : o.Children())
                if (walk(*c)) return true;
            return false;
        };
        for (const auto& r : g.game.world().Roots())
            if (walk(*r)) return true;
        return false;
    };
    for (const GlanceRow& r : g.watch.Rules().glances) EXPECT_TRUE(bound(r.operation)) << r.operation;
    for (const TallyRow& r : g.watch.Rules().tallies)
        for (const std::string& op : r.operations) EXPECT_TRUE(bound(op)) << op;
}

TEST(Feedback, EachEffectStartsOnItsEventAndEndsInItsTime) {
    for (const EffectCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        WatchedGame g;
        c.setUp(g);
        ASSERT_EQ(g.Running(c.kind), nullptr) << "running before its event";
        g.game.Sound().played.clear();
        ASSERT_TRUE(g.Tap(c.tap));
        g.RunSeconds(c.before);
        const Effect* e = g.Running(c.kind);
        ASSERT_NE(e, nullptr);
        if (c.target) {
            EXPECT_EQ(e->target, g.Object(c.target));
        }
        EXPECT_LE(e->seconds, c.longest);
        if (c.sound) {
            EXPECT_EQ(g.game.Sound().Count(c.sound), 1u);
        }
        g.RunSeconds(c.longest + 1.0 / 60);
        EXPECT_EQ(g.Running(c.kind), nullptr) << "still running after " << c.longest << " s";
        EXPECT_FALSE(g.watch.Running(g.game.world()) && g.Running(c.kind));
    }
}

TEST(Feedback, APickedItemFliesFromWhereItLay) {
    WatchedGame g;
    g.Show("CANDLEPASSOPEN");
    ASSERT_TRUE(g.Tap("Item18_Ari"));
    const Effect* fly = g.Running(EffectKind::Fly);
    ASSERT_NE(fly, nullptr);
    EXPECT_NEAR(fly->from.cx, 0, 1);                // where the hand warmer lay in the view
    EXPECT_NEAR(fly->from.cy, 230 - 30, 1);
    Look start = g.Drawn().LookOf(*fly->target, g.game.world().Now());
    ASSERT_TRUE(start.from);
    EXPECT_LT(start.along, 0.3f);
}

TEST(Feedback, ACodePanelCountsEachPressItTook) {
    WatchedGame g;
    g.Show("SOTONIDANUEPASS");
    const GameObject* panel = g.Object("LockButton1_Go");
    auto count = [&] {
        for (const Tally& t : g.Drawn().Tallies())
            if (t.target == panel) return t.count;
        return 0;
    };
    ASSERT_TRUE(g.Tap("UpperBox_SmallKey"));
    EXPECT_EQ(count(), 1);
    g.RunSeconds(0.4);
    ASSERT_TRUE(g.Tap("UpperBox_BigKey"));
    EXPECT_EQ(count(), 2);
    // A press while the key still shows is ignored by the panel, and not counted.
    ASSERT_TRUE(g.Tap("UpperBox_BigKey"));
    EXPECT_EQ(count(), 2);
    g.RunSeconds(0.4);
    g.Show("SOTONIDAN");
    EXPECT_EQ(count(), 0) << "leaving the panel forgets its presses";
}

TEST(Feedback, ReducedMotionStartsNoEffect) {
    for (const EffectCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        WatchedGame g(true, true);
        c.setUp(g);
        g.game.Sound().played.clear();
        ASSERT_TRUE(g.Tap(c.tap));
        for (int i = 0; i < 30; ++i) {
            g.Frame();
            ASSERT_TRUE(g.Drawn().Empty());
        }
        EXPECT_EQ(g.game.Sound().Count("nudge") + g.game.Sound().Count("rattle"), 0u);
    }
}

// Taps at moments inside the effects: the same taps, the same frames, with and without
// the watch, leave the same state after every one.
TEST(Feedback, TapsDuringEffectsPlayAsWithout) {
    WatchedGame with(true), without(false);
    auto both = [&](const std::function<void(WatchedGame&)>& step) {
        step(with);
        step(without);
        ASSERT_TRUE(with.game.Snap() == without.game.Snap());
    };
    both([](WatchedGame& g) { g.Show("CANDLEPASS"); });
    both([](WatchedGame& g) { ASSERT_TRUE(g.Tap("CandleBox_Hasp")); });  // a shake starts
    both([](WatchedGame& g) { ASSERT_TRUE(g.Tap("CandleBox_Lamp1")); });  // a lamp, mid-shake
    both([](WatchedGame& g) { ASSERT_TRUE(g.Tap("CandleBox_Lamp1")); });
    both([](WatchedGame& g) {
        g.Locks().buttonNo = 1;
        ASSERT_TRUE(g.Tap("CandleBox_Hasp"));  // a rattle and a glance start
        g.Run(3);
        ASSERT_TRUE(g.Tap("CandleBox_Hasp"));  // again, mid-rattle
    });
    both([](WatchedGame& g) {
        g.Items().fire2_In = 1;
        g.Locks().buttonNo = 1;
        ASSERT_TRUE(g.Tap("CandleBox_Hasp"));
        g.Run(12);  // the lid's steps and the crossfade run
        ASSERT_TRUE(g.Tap("Item18_Ari"));  // picked up mid-steps: it flies
        g.Run(4);
        ASSERT_TRUE(g.Tap("BackButton"));  // back, mid-flight
        g.Run(2);
    });
    both([](WatchedGame& g) { g.RunSeconds(1); });
    EXPECT_TRUE(with.Drawn().All().empty() || !with.watch.Running(with.game.world()));
}

// A tap whose frame loads another scene destroys what it tapped before the watch looks
// at the frame (the sanitizer build caught a read of the freed object here).
TEST(Feedback, ATapThatLeavesTheSceneIsWatchedSafely) {
    WatchedGame g;
    g.Move().OPENURL_Gamen->SetActive(true);
    g.Run(1);
    ASSERT_TRUE(g.Tap("TitleLink"));
    g.Run(120);
    EXPECT_EQ(g.game.world().SceneName(), "TitleScene");
}

}  // namespace
}  // namespace hl::test
