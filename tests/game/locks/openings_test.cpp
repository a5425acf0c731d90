// The twelve openings: the code, the flag and the further conditions they want, and what
// a successful one does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/inventory/item_manager.h"
#include "lock_scene.h"

namespace hl::test {
namespace {

// Drives the openings from one table of codes, flags, conditions, views and sounds. Prepare writes
// a row's code and conditions straight into the managers, leaving out one condition at most, and a
// tap on the row's key must then either open the container or change nothing at all. Conditions
// are setter functions rather than field names, so one that fills two entries of a list fits
// beside the plain flags. The last two tests take single rows further: a code that does not
// matter, and a back step before the delayed display call.
struct Condition {
    std::string what;
    std::function<void(TestWorld&, bool)> set;  // met or not
};

// Writes 0 as well as 1, because the failing variants share a world and each must undo what the
// one before it set.
Condition Is1(const std::string& field) {
    return {field, [field](TestWorld& t, bool met) { t.SetField(field, met ? "1" : "0"); }};
}

// Met, SetPlaces(1, 5) makes Set_In {0, 2, 0, 0, 0, 6}; not met, it leaves six zeros.
Condition SetPlaces(int first, int second) {
    return {"Set_In[" + std::to_string(first) + "] and [" + std::to_string(second) + "]",
            [=](TestWorld& t, bool met) {
                auto& places = t.Get<ItemManager>("ItemManager").Set_In;
                // Sizing the list first makes indexes 0 to 5 valid and wipes the places set by an
                // earlier call.
                places.assign(6, 0);
                if (!met) return;
                places[static_cast<size_t>(first)] = 2;
                places[static_cast<size_t>(second)] = 6;
            }};
}

// The view is the wallNo expected after a success, and the sounds are compared as a whole list, so
// their order counts.
struct OpeningCase {
    std::string op;
    int code;  // -1: the opening does not test the code
    std::string flag;
    std::vector<Condition> further;
    std::string view;
    std::vector<std::string> sounds;
};

// Rows stand in the order of the operation numbers. The orb test relies on this when it takes
// index 10 for AButton_Pass_Open11, so add or move rows with care.
const std::vector<OpeningCase>& Openings() {
    static const std::vector<OpeningCase> cases = {
        {"AButton_Pass_Open1", 1, "t1open", {}, "PREZENTPASSOPEN", {"unlock"}},
        {"AButton_Pass_Open2", 5, "t2open", {Is1("ItemManager.tama2_In")}, "NIDANSITAOPEN", {"unlock", "Ki_Oto"}},
        {"AButton_Pass_Open3", 5, "t3open", {}, "CAPPASSOPEN", {"unlock"}},
        {"AButton_Pass_Open4", 1, "t4open", {Is1("ItemManager.haveItem7"), Is1("ItemManager.tama4_In")},
         "SUZIPASSOPEN", {"unlock"}},
        {"AButton_Pass_Open5", 1, "t5open", {Is1("ItemManager.wine_In")}, "TAWAPASSOPEN", {"unlock"}},
        {"AButton_Pass_Open6", 5, "t6open", {}, "SOTONIDANUEOPEN", {"unlock", "Tana_Oto"}},
        {"AButton_Pass_Open7", 1, "t7open", {Is1("ItemManager.fire2_In")}, "CANDLEPASSOPEN", {"unlock"}},
        {"AButton_Pass_Open8", 5, "t8open", {Is1("MoveManager.Handle_In")}, "SOTONIDANSITAOPEN",
         {"unlock", "Tana_Oto"}},
        {"AButton_Pass_Open9", 1, "t9open", {Is1("ItemManager.haveItem19")}, "SANTAPASSOPEN", {"unlock"}},
        {"AButton_Pass_Open10", 4, "t10open", {Is1("ItemManager.tama13_In")}, "CAKEPASSOPEN", {"unlock"}},
        {"AButton_Pass_Open11", -1, "t11open", {SetPlaces(1, 5), Is1("ItemManager.tama11_In")}, "ORBPASSOPEN",
         {"unlock"}},
        {"AButton_Pass_Open12", 1, "t12open", {}, "RISUPASSOPEN", {"unlock", "Tana_Oto"}},
    };
    return cases;
}

std::string Flag(TestWorld& t, const OpeningCase& c) { return t.Field("MoveManager." + c.flag); }

// Everything the opening wants, but for the one condition left out (-1: none).
void Prepare(TestWorld& t, const OpeningCase& c, int code, int leftOut = -1) {
    t.Get<ButtonPassManager>("ButtonPassManager").buttonNo = code;
    // With leftOut at -1 no index matches and every condition is met. The opening's own flag is
    // not touched here; a test that needs it at a given value sets it itself.
    for (size_t i = 0; i < c.further.size(); ++i) c.further[i].set(t, static_cast<int>(i) != leftOut);
}

TEST(Openings, EachOpensItsContainerWhenCodeFlagAndConditionsHold) {
    for (const OpeningCase& c : Openings()) {
        SCOPED_TRACE(c.op);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        // A row with code -1 gets 0, so that opening has to work with no code entered.
        Prepare(t, c, c.code < 0 ? 0 : c.code);
        t.Tap(c.op);
        auto& m = t.Get<MoveManager>("MoveManager");
        EXPECT_EQ(m.wallNo, c.view);
        EXPECT_EQ(Flag(t, c), "1");
        EXPECT_EQ(t.Get<ButtonPassManager>("ButtonPassManager").buttonNo, 0);
        EXPECT_EQ(t.sound.played, c.sounds);
        // Display follows 0.18 s later: it is the one call pending.
        EXPECT_EQ(t.world->Calls().Pending(), 1u);
        // The tolerance is one frame at 60 frames per second.
        EXPECT_NEAR(t.world->SecondsToNextCall(), 0.18, 1.0 / 60);

        // Open for good: a second tap with the code entered again does nothing.
        t.sound.played.clear();
        // A view name that no opening uses, so any write to wallNo by the second tap would show.
        m.wallNo = "ELSEWHERE";
        Prepare(t, c, c.code < 0 ? 0 : c.code);
        t.Tap(c.op);
        EXPECT_EQ(m.wallNo, "ELSEWHERE");
        EXPECT_TRUE(t.sound.played.empty());
    }
}

// Each variant breaks one requirement and keeps the others, so a refusal can only come from that
// one.
TEST(Openings, AnyFailingTestLeavesEverythingAsItWas) {
    for (const OpeningCase& c : Openings()) {
        struct Variant {
            std::string what;
            int code, leftOut;
            bool flagSet;
        };
        std::vector<Variant> variants = {{"flag already set", c.code < 0 ? 0 : c.code, -1, true}};
        // For code 5 this tries 4 and 6, which catches a comparison such as "at least 5". The
        // opening that ignores the code has no such variants.
        if (c.code >= 0) {
            variants.push_back({"code one short", c.code - 1, -1, false});
            variants.push_back({"code one over", c.code + 1, -1, false});
        }
        for (size_t i = 0; i < c.further.size(); ++i)
            variants.push_back({"without " + c.further[i].what, c.code < 0 ? 0 : c.code, static_cast<int>(i), false});
        // One world serves all variants of an opening: a refused tap changes nothing, and code,
        // conditions, flag and view are written again before each tap.
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        for (const Variant& v : variants) {
            SCOPED_TRACE(c.op + ": " + v.what);
            Prepare(t, c, v.code, v.leftOut);
            // Written both ways, since the first variant leaves the flag at 1.
            t.SetField("MoveManager." + c.flag, v.flagSet ? "1" : "0");
            auto& m = t.Get<MoveManager>("MoveManager");
            m.wallNo = "LOCKVIEW";
            t.Tap(c.op);
            EXPECT_EQ(m.wallNo, "LOCKVIEW");
            EXPECT_EQ(Flag(t, c), v.flagSet ? "1" : "0");
            // A refused tap must not use up the code.
            EXPECT_EQ(t.Get<ButtonPassManager>("ButtonPassManager").buttonNo, v.code);
            EXPECT_TRUE(t.sound.played.empty());
            EXPECT_EQ(t.world->Calls().Pending(), 0u);
        }
    }
}

TEST(Openings, TheOrbBoxOpensWhateverCodeStandsAndClearsIt) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    const OpeningCase& orb = Openings()[10];
    // No row of the table asks for 3, so only an opening that skips the code test can succeed.
    Prepare(t, orb, 3);
    t.Tap(orb.op);
    EXPECT_EQ(t.Field("MoveManager.t11open"), "1");
    EXPECT_EQ(t.Get<ButtonPassManager>("ButtonPassManager").buttonNo, 0);
}

TEST(Openings, BackTapBeforeDisplayLeavesTheContainerOpen) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    if (t.registry.Find("MoveManager")->FindOperation("PushButtonBack") < 0)
        GTEST_SKIP() << "the back operation is not there yet";
    t.Get<ButtonPassManager>("ButtonPassManager").buttonNo = 1;
    t.Tap("AButton_Pass_Open1");
    // Runs before the 0.18 s display call is due, so that call is still waiting when the view
    // changes.
    t.Call("MoveManager.PushButtonBack");
    auto& m = t.Get<MoveManager>("MoveManager");
    // The view is recorded rather than named; the test only needs it to differ from the opened one
    // and to stay put.
    std::string parent = m.wallNo;
    EXPECT_NE(parent, "PREZENTPASSOPEN");
    // 0.2 s is past the 0.18 s delay. The late call must not bring the opened view back, and the
    // flag and the cleared code must stand.
    t.Advance(0.2);
    EXPECT_EQ(m.wallNo, parent);
    EXPECT_EQ(m.t1open, 1);
    EXPECT_EQ(t.Get<ButtonPassManager>("ButtonPassManager").buttonNo, 0);
}

}  // namespace
}  // namespace hl::test
