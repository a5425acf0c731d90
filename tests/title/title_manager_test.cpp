// The title scene: new game, continue, the confirmation, the covers and the switch.
#include "title/title_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/test_world.h"

namespace hl::test {
namespace {

// The closing text "ContinueOff_Go: ContinueOff}" is searched for and replaced in
// ThePrivacyAddressIsASetting, so it has to stay in the scene letter for letter.
const char* kTitleScene = R"(
scene: TitleScene
objects:
  - name: NewGame
    position: [0, -400]
    size: [200, 80]
    tap: TitleManager.PushNewGame
  - name: Continue
    position: [0, -500]
    size: [200, 80]
    tap: TitleManager.PushLoadGame
    children:
      - name: ContinueOff
        active: false
        size: [200, 80]
        image: {color: "#6f7580"}
        components: {IgnoreTouch: {}}
  - name: Privacy
    position: [0, -600]
    size: [200, 40]
    tap: TitleManager.AAPush_Puraibasi
  - name: Bell
    position: [-260, -60]
    size: [80, 80]
    tap: TitleManager.Song1
  - name: NewGameCheck
    active: false
    children:
      - name: Yes
        position: [-130, -85]
        size: [100, 60]
        tap: TitleManager.NewGameCheck_Yes
      - name: No
        position: [130, -85]
        size: [100, 60]
        tap: TitleManager.NewGameCheck_No
  - name: Fadewall
    active: false
  - name: Fadeinwall
  - name: TitleManager
    components:
      TitleManager: {Fadewall: Fadewall, NewGameCheck: NewGameCheck, Fadeinwall: Fadeinwall, ContinueOff_Go: ContinueOff}
)";

// Progress of other subsystems that a new game must wipe.
const std::vector<std::string> kProgressKeys = {"KEY_T1OPEN", "KEY_HANDLE", "KEY_ITEM1", "KEY_MUSIC"};

// Every test gets a fresh TestWorld, but inside one test the store and the sound record live on
// from one Open to the next. Open has to run before Title or Shown, since the objects exist only
// once the scene is loaded.
class TitleTest : public testing::Test {
protected:
    // Fills the store before loading, because the manager takes Date2 from it at scene start. An
    // empty date2 writes nothing and removes nothing, so a test that opens twice must clear the
    // store itself. The progress keys are set to 1 to make a later wipe visible, and the empty
    // GameScene gives the switch somewhere to go.
    void Open(std::optional<int> date2) {
        if (date2) t.store->SetInt("KEY_DATE2", *date2);
        for (const auto& key : kProgressKeys) t.store->SetInt(key, 1);
        t.MakeSceneFile("GameScene.yaml", "scene: GameScene\nobjects: []\n");
        ASSERT_TRUE(t.LoadGame(kTitleScene, "TitleScene.yaml"));
        t.Frames(1);
    }
    TitleManager& Title() { return t.Get<TitleManager>("TitleManager"); }
    bool Shown(const std::string& name) { return t.Object(name).IsShown(); }
    // True only while all the keys are there, so a false result proves no more than that one of
    // them is gone; where a full wipe matters, test each key.
    bool ProgressKept() {
        for (const auto& key : kProgressKeys)
            if (!t.store->HasKey(key)) return false;
        return true;
    }
    TestWorld t;
};

struct TitleCase {
    const char* what;
    std::optional<int> storedDate2;  ///< "KEY_DATE2" before the scene opens; nothing: absent
    // Object names tapped in order; each tap has to land, or the case stops there.
    std::vector<std::string> taps;
    bool confirming;                 ///< NewGameCheck shown afterwards
    bool entering;                   ///< Fadewall shown, the game scene 5 s later
    // Compared as a whole and in order, so an extra or a repeated sound fails the case too.
    std::vector<std::string> sounds;
    bool wiped;                      ///< the store holds only "KEY_DATE2" = 1
};

// Only a stored 1 counts as a game. With 2 the title acts as on a first run: NewGame starts at
// once with "GAME" alone, and Continue stays silent. With 1, NewGame plays "push2" and asks, and
// Yes adds "GAME".
const TitleCase kCases[] = {
    {"first run, new game starts at once", std::nullopt, {"NewGame"}, false, true, {"GAME"}, true},
    {"first run, continue does nothing", std::nullopt, {"Continue"}, false, false, {}, false},
    {"stored game, new game only asks", 1, {"NewGame"}, true, false, {"push2"}, false},
    {"stored game, yes wipes and starts", 1, {"NewGame", "Yes"}, false, true, {"push2", "GAME"}, true},
    {"stored game, no keeps everything", 1, {"NewGame", "No"}, false, false, {"push2", "push2"}, false},
    {"stored game, no then new game asks again", 1, {"NewGame", "No", "NewGame"}, true, false,
     {"push2", "push2", "push2"}, false},
    {"stored game, continue writes nothing", 1, {"Continue"}, false, true, {"GAME"}, false},
    {"marker 2, new game starts at once", 2, {"NewGame"}, false, true, {"GAME"}, true},
    {"marker 2, continue does nothing", 2, {"Continue"}, false, false, {}, false},
};

TEST_F(TitleTest, EachWayThroughTheTitle) {
    for (const TitleCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The cases share one store. Without this, the first case would leave its marker 1 behind,
        // and the second, meant as a first run, would find a game to continue.
        t.store->DeleteAll();
        Open(c.storedDate2);
        // Drops what earlier cases and the opening of the scene recorded, so that the taps alone
        // are compared.
        t.sound.played.clear();
        for (const auto& tap : c.taps) ASSERT_TRUE(t.Tap(tap));

        // These lookups come before the clock moves on: after the switch the world holds
        // GameScene, which has no objects.
        EXPECT_EQ(Shown("NewGameCheck"), c.confirming);
        EXPECT_EQ(Shown("Fadewall"), c.entering);
        EXPECT_EQ(t.sound.played, c.sounds);
        if (c.wiped) {
            EXPECT_EQ(t.store->GetInt("KEY_DATE2", 0), 1);
            for (const auto& key : kProgressKeys) EXPECT_FALSE(t.store->HasKey(key)) << key;
            EXPECT_EQ(Title().Date2, 1);
        } else {
            EXPECT_TRUE(ProgressKept());
            // -99 stands for an absent key on both sides, so a first run passes only if nothing
            // was written; a stray 0 would show up as a difference.
            EXPECT_EQ(t.store->GetInt("KEY_DATE2", -99), c.storedDate2.value_or(-99));
        }
        // Just past the 5 s switch. For the cases that stay on the title, the same wait shows that
        // no late switch comes.
        t.Advance(5.1);
        EXPECT_EQ(t.world->SceneName(), c.entering ? "GameScene" : "TitleScene");
    }
}

// Continue looks unavailable exactly when it would do nothing (the cases above show a
// tap on it does what it always did: the greyed look lets taps through).
TEST_F(TitleTest, SceneStartReadsOnlyAStoredOneAsAGameAndGreysContinueWithout) {
    // Absent, 0, 2 and -1 all read as 0; only 1 is kept. The first pair spells out its type
    // because the braced ones after it take theirs from it.
    for (auto [stored, date2] : {std::pair{std::optional<int>{}, 0}, {1, 1}, {0, 0}, {2, 0}, {-1, 0}}) {
        t.store->DeleteAll();
        Open(stored);
        EXPECT_EQ(Title().Date2, date2) << stored.value_or(-99);
        EXPECT_EQ(Shown("ContinueOff"), date2 != 1) << stored.value_or(-99);
    }
    // The last round stored -1, which counts as no game, so this tap starts at once without
    // asking, and the grey look has to go in the same moment.
    ASSERT_TRUE(t.Tap("NewGame"));
    EXPECT_FALSE(Shown("ContinueOff")) << "a game is stored from now on";
}

TEST_F(TitleTest, TheSwitchComesFiveSecondsAfterTheTap) {
    Open(std::nullopt);
    ASSERT_TRUE(t.Tap("NewGame"));
    // 4.95 s and then 5.05 s in all enclose the 5 s delay, so a switch that comes too early fails
    // as well as one that comes too late.
    t.Advance(4.95);
    EXPECT_EQ(t.world->SceneName(), "TitleScene");
    t.Advance(0.1);
    EXPECT_EQ(t.world->SceneName(), "GameScene");
}

TEST_F(TitleTest, TheFadeInCoverGoesAfterTwoAndAHalfSeconds) {
    Open(std::nullopt);
    // The checks lie 0.05 s either side of 2.5 s, which leaves some room for the frame that Open
    // has already run.
    t.Advance(2.45);
    EXPECT_TRUE(Shown("Fadeinwall"));
    t.Advance(0.1);
    EXPECT_FALSE(Shown("Fadeinwall"));
}

// The wipe must come before the marker, or a new game would lose its own marker.
TEST_F(TitleTest, ANewGameLeavesOnlyTheMarkerForTheGameScene) {
    // A stored game is needed here, as without one NewGame would start at once and Yes would not
    // be on show.
    Open(1);
    ASSERT_TRUE(t.Tap("NewGame"));
    ASSERT_TRUE(t.Tap("Yes"));
    EXPECT_TRUE(t.store->HasKey("KEY_DATE2"));
    EXPECT_EQ(t.store->GetInt("KEY_DATE2", 0), 1);
    EXPECT_FALSE(ProgressKept());
    EXPECT_FALSE(Shown("NewGameCheck"));
}

// Settings are the player's, not the game's progress.
TEST_F(TitleTest, ANewGameKeepsThePlayersSettings) {
    // Set before Open, which adds keys but clears none.
    t.store->SetInt("SETTING_MUSIC_OFF", 1);
    Open(1);
    ASSERT_TRUE(t.Tap("NewGame"));
    ASSERT_TRUE(t.Tap("Yes"));
    // Shows that the wipe did run; without it the setting could survive simply because nothing was
    // deleted.
    EXPECT_FALSE(ProgressKept());
    EXPECT_EQ(t.store->GetInt("SETTING_MUSIC_OFF", 0), 1);
}

TEST_F(TitleTest, ThePrivacyLinkOpensItsPageAndTheBellPlaysItsTune) {
    Open(std::nullopt);
    ASSERT_TRUE(t.Tap("Privacy"));
    ASSERT_EQ(t.browser.opened.size(), 1u);
    EXPECT_EQ(t.browser.opened[0], "https://hearthlight.example/blog-entry-115.html");
    ASSERT_TRUE(t.Tap("Bell"));
    // The record was not cleared after Open, so this also shows that neither the opening nor the
    // privacy tap makes a sound.
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"song1"}));
}

TEST_F(TitleTest, ThePrivacyAddressIsASetting) {
    t.MakeSceneFile("GameScene.yaml", "scene: GameScene\nobjects: []\n");
    std::string scene = kTitleScene;
    // 28 is the length of the searched text including its closing brace, which the new text puts
    // back after the added field.
    scene.replace(scene.find("ContinueOff_Go: ContinueOff}"), 28,
                  "ContinueOff_Go: ContinueOff, privacyPolicyUrl: \"https://example.org/p/blog-entry-115.html\"}");
    ASSERT_TRUE(t.LoadGame(scene));
    t.Frames(1);
    ASSERT_TRUE(t.Tap("Privacy"));
    EXPECT_EQ(t.browser.opened, (std::vector<std::string>{"https://example.org/p/blog-entry-115.html"}));
}

}  // namespace
}  // namespace hl::test
