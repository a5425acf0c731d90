// The button code panels: the pressed look, the ignored quick press, each panel's code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lock_scene.h"

namespace hl::test {
namespace {

// Taps the keys of three code panels and reads buttonNo, the single counter in which all of them
// keep their progress. The first test plays each press list in a fresh world and compares the
// counter after every press, pausing in between so that no press is swallowed. The second looks
// inside that pause: the pressed picture, the sound, and a further press that must change nothing.
// The last shows that set box flags do not stop the panels from counting.
constexpr double kBetweenPresses = 0.25;  // longer than a key shows pressed

// keys and codes run in parallel and need the same length, since codes is read at each key's
// index. In "panel 3 after 5", key 1 takes the code from 5 to 1, and key 3 then drops it to 0
// because key 2 was due.
struct CodeCase {
    std::string what;
    int start;                      // buttonNo before the first press
    std::vector<std::string> keys;  // key operations pressed
    std::vector<int> codes;         // buttonNo after each press
};

TEST(CodePanels, EachPanelsCodeFollowsItsTablePressByPress) {
    const std::vector<CodeCase> cases = {
        {"panel 1 code", 0, {"AButtonPass1_2", "AButton1_1", "AButton1_1", "AButtonPass1_2", "AButtonPass1_2"},
         {1, 2, 3, 4, 5}},
        {"panel 1 key 1 first", 0, {"AButton1_1", "AButtonPass1_2"}, {0, 1}},
        {"panel 1 after 5", 5, {"AButton1_1"}, {0}},
        {"panel 1 key 2 after 5", 5, {"AButtonPass1_2"}, {0}},
        {"panel 2 code", 0, {"ButtonPass2_1", "ButtonPass2_1", "ButtonPass2_1", "ButtonPass2_2", "ButtonPass2_2"},
         {1, 2, 3, 4, 5}},
        {"panel 2 key 1 four times", 0, {"ButtonPass2_1", "ButtonPass2_1", "ButtonPass2_1", "ButtonPass2_1"},
         {1, 2, 3, 0}},
        {"panel 2 after 5", 5, {"ButtonPass2_2"}, {0}},
        {"panel 3 code", 0, {"AButtonPass3_1", "AButtonPass3_2", "AButtonPass3_3", "AButtonPass3_1", "AButtonPass3_3"},
         {1, 2, 3, 4, 5}},
        {"panel 3 key 1 restarts", 2, {"AButtonPass3_1", "AButtonPass3_1"}, {1, 1}},
        {"panel 3 after 5", 5, {"AButtonPass3_1", "AButtonPass3_3"}, {1, 0}},
        {"panel 3 key 2 after 5", 5, {"AButtonPass3_2"}, {0}},
        {"panels continue a shared code", 0, {"ButtonPass2_1", "ButtonPass2_1", "AButtonPass3_3"}, {1, 2, 3}},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        // Set directly, so a case can begin in the middle of a code or past its end without the
        // presses leading there.
        bp.buttonNo = c.start;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            t.Tap(c.keys[i]);
            // The code is read after the key has come up again, so this also shows that the
            // release leaves it alone.
            t.Advance(kBetweenPresses);
            EXPECT_EQ(bp.buttonNo, c.codes[i]) << "after press " << i + 1;
        }
    }
}

TEST(CodePanels, AKeyShowsPressedAndAQuickSecondPressIsIgnored) {
    // keys must follow the order of the pictures: key k, counted from 0, shows entry k + 1, and
    // entry 0 is the panel at rest.
    struct Panel {
        std::string object, pictures, sound;
        std::vector<std::string> keys;
    };
    for (const Panel& p : {Panel{"CodePanel1", "Button1_Sp", "push1", {"AButton1_1", "AButtonPass1_2"}},
                           Panel{"CodePanel2", "Button2_Sp", "Ki_Oto", {"ButtonPass2_1", "ButtonPass2_2"}},
                           Panel{"CodePanel3", "Button3_Sp", "Ki_Oto",
                                 {"AButtonPass3_1", "AButtonPass3_2", "AButtonPass3_3"}}}) {
        SCOPED_TRACE(p.object);
        TestWorld t;
        ASSERT_TRUE(StartLockScene(t));
        auto& bp = t.Get<ButtonPassManager>("ButtonPassManager");
        for (size_t k = 0; k < p.keys.size(); ++k) {
            // Cleared for each key so that the sound check below sees this press alone.
            t.sound.played.clear();
            t.Tap(p.keys[k]);
            EXPECT_EQ(Shown(t, p.object), Pic(t, p.pictures, static_cast<int>(k + 1)));
            int code = bp.buttonNo;
            t.Advance(0.1);
            // The second press uses the next key, wrapping from the last to the first, so the
            // pause is shown to hold for the whole panel and not just for the key that is down.
            t.Tap(p.keys[(k + 1) % p.keys.size()]);  // within 0.2 s: nothing at all
            EXPECT_EQ(Shown(t, p.object), Pic(t, p.pictures, static_cast<int>(k + 1)));
            EXPECT_EQ(bp.buttonNo, code);
            EXPECT_EQ(t.sound.played, std::vector<std::string>{p.sound});
            // This reaches 0.2 s after the first press. Had the ignored press at 0.1 s restarted
            // the time, the key would still show pressed here.
            t.Advance(0.1);
            EXPECT_EQ(Shown(t, p.object), Pic(t, p.pictures, 0));
        }
    }
}

TEST(CodePanels, KeepAcceptingPressesAfterEveryBoxIsOpen) {
    TestWorld t;
    ASSERT_TRUE(StartLockScene(t));
    for (std::string flag : {"t3open", "t6open", "t8open", "t1open"}) t.SetField("MoveManager." + flag, "1");
    // These are the first two steps of panel 1's code, so the counter goes 0, 1, 2; the pause
    // keeps the second press from being ignored.
    TapAll(t, {"AButtonPass1_2", "AButton1_1"}, kBetweenPresses);
    EXPECT_EQ(t.Get<ButtonPassManager>("ButtonPassManager").buttonNo, 2);
}

}  // namespace
}  // namespace hl::test
