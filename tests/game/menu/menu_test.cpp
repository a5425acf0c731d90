// The game menu and the music switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/navigation/move_manager.h"
#include "progress/progress_keys.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Works the menu and the music switch in a small scene. The two switch faces lie on the same spot
// and run the same operation, with one active at a time, so a tap there always reaches the face
// that shows. The operation flips BGMOFF_In and the faces, and the music stops or plays with the
// Music object. The choice also goes into the store, which the fixture keeps when Start loads the
// scene again, so later scenes can be checked against it.
const char* kScene = R"(
objects:
  - name: MoveManager
    components: {MoveManager: {Menu_Go: Menu, BGMON_Go: MusicOn, BGMOFF_Go: MusicOff, BGM: Music}}
  - name: Music
    music: sounds/music.wav
  - name: MenuButton
    position: [300, 600]
    size: [80, 80]
    tap: [MoveManager.AAAAMenu_open]
  - name: Menu
    active: false
    children:
      - name: MenuClose
        position: [300, 400]
        size: [80, 80]
        tap: [MoveManager.AAAAMenu_close]
      - name: MusicOn
        position: [0, 0]
        size: [80, 80]
        tap: [MoveManager.AAAABGM_ONOFF]
      - name: MusicOff
        active: false
        position: [0, 0]
        size: [80, 80]
        tap: [MoveManager.AAAABGM_ONOFF]
)";

class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        // Made before the load, since the scene names this file.
        t.MakeSound("sounds/music.wav");
        Start();
    }
    void Start() {
        ASSERT_TRUE(t.LoadGame(kScene));
        t.Frames(1);
        // Drops the sounds of the scene's start, so tests count only their own. The list of music
        // changes is not cleared.
        t.sound.played.clear();
    }
    MoveManager& M() { return t.Get<MoveManager>("MoveManager"); }
    bool Shown(const std::string& name) { return t.Object(name).IsShown(); }
    TestWorld t;
};

TEST_F(Menu, OpensAndClosesWithItsSoundAndOpeningTwiceOnlySoundsAgain) {
    ASSERT_TRUE(t.Tap("MenuButton"));
    EXPECT_TRUE(Shown("Menu"));
    // The open menu does not cover its button, so a second tap still reaches it.
    ASSERT_TRUE(t.Tap("MenuButton"));
    EXPECT_TRUE(Shown("Menu"));
    EXPECT_EQ(t.sound.played, (std::vector<std::string>{"Kan_Oto", "Kan_Oto"}));
    ASSERT_TRUE(t.Tap("MenuClose"));
    EXPECT_FALSE(Shown("Menu"));
    EXPECT_EQ(t.sound.Count("Kan_Oto"), 3u);
    EXPECT_EQ(M().BGMOFF_In, 0);
}

TEST_F(Menu, MusicSwitchFlipsItsFacesAndTheMusicFollowsOnTheNextTick) {
    ASSERT_TRUE(t.Tap("MenuButton"));
    EXPECT_EQ(t.sound.music, "music");
    ASSERT_TRUE(t.Tap("MusicOn"));
    EXPECT_EQ(M().BGMOFF_In, 1);
    EXPECT_FALSE(Shown("MusicOn"));
    EXPECT_TRUE(Shown("MusicOff"));
    EXPECT_FALSE(Shown("Music"));
    // The tap has already run the tick that stops the music, so no extra frame is needed; after a
    // plain Call one is.
    EXPECT_EQ(t.sound.music, "");
    ASSERT_TRUE(t.Tap("MusicOff"));
    EXPECT_EQ(M().BGMOFF_In, 0);
    EXPECT_TRUE(Shown("MusicOn"));
    EXPECT_FALSE(Shown("MusicOff"));
    EXPECT_EQ(t.sound.music, "music");
    EXPECT_EQ(t.sound.Count("Kan_Oto"), 1u);  // the switch has no sound of its own
}

TEST_F(Menu, OffAndOnWithinOneFrameNeverStopsTheMusic) {
    // A count taken beforehand, because the music's start is already in the list. A stop and
    // restart would raise it even if the same music played at the end.
    size_t changes = t.sound.musicChanges.size();
    // No frame runs between the two calls, so the flips cancel out before the music is looked at.
    t.Call("MoveManager.AAAABGM_ONOFF");
    t.Call("MoveManager.AAAABGM_ONOFF");
    t.Frames(2);
    EXPECT_TRUE(Shown("Music"));
    EXPECT_EQ(t.sound.musicChanges.size(), changes);
}

// The switch is the player's setting: a later game scene (a restart, a continued game,
// a new game) starts as it was left, and the progress keys are untouched by it.
TEST_F(Menu, TheMusicSwitchIsRememberedForTheNextGameScene) {
    t.Call("MoveManager.AAAABGM_ONOFF");
    t.Frames(1);
    EXPECT_EQ(t.sound.music, "");
    EXPECT_EQ(t.store->GetInt("SETTING_MUSIC_OFF", -1), 1);
    Start();
    EXPECT_EQ(M().BGMOFF_In, 1);
    // The menu is closed here, so the faces are read by their own active state, which does not
    // depend on the parent.
    EXPECT_FALSE(t.Object("MusicOn").ActiveSelf());
    EXPECT_TRUE(t.Object("MusicOff").ActiveSelf());
    EXPECT_FALSE(Shown("Music"));
    EXPECT_EQ(t.sound.music, "") << "not even for a frame";
    // Wiping the progress must leave SETTING_MUSIC_OFF in place.
    progress::WipeProgress(*t.store);  // a new game keeps it too
    Start();
    EXPECT_EQ(M().BGMOFF_In, 1);
    t.Call("MoveManager.AAAABGM_ONOFF");
    // No frame is run after the switch, so the setting has to be stored by the operation itself.
    Start();
    EXPECT_EQ(M().BGMOFF_In, 0);
    EXPECT_TRUE(t.Object("MusicOn").ActiveSelf());
    EXPECT_EQ(t.sound.music, "music");
}

}  // namespace
}  // namespace hl::test
