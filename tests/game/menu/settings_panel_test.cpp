// The settings panel on the shipped game: each switch stores its setting, acts on the
// game screen, and is kept by a restart and a new game; whatever the store holds, the
// panel opens and reads it as 1 on, anything else off.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "game/game_module.h"
#include "game/menu/settings_panel.h"
#include "game/navigation/move_manager.h"
#include "platform/core/layout.h"
#include "platform/play/game.h"
#include "progress/progress_keys.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

play::GameSetup Shipped() { return {Hearthlight(), SourceDir() + "/assets"}; }

class SettingsTest : public ::testing::Test {
public:
    GameObject& Find(const std::string& name) { return *game.world().Find(name); }
    void Tap(const std::string& name) {
        ASSERT_EQ(game.TapObject(Find(name)), "") << name;
        game.Settle();
    }
    /// From the title into a new game (wiping a stored one), as a player does.
    void NewGame() {
        Tap("NewGameButton");
        if (game.world().SceneName() == "TitleScene") Tap("NewGameYes");  // a stored game asks first
        ASSERT_EQ(game.world().SceneName(), "GameScene");
    }
    void OpenSettings() {
        Tap("MenuButton");
        Tap("SettingsEntry");
    }
    /// The canvas x of an object's centre as laid out now.
    float CanvasX(const std::string& name) {
        for (const LayoutItem& item : game.world().Layout())
            if (item.object == &Find(name)) return item.rect.cx;
        ADD_FAILURE() << name << " is not laid out";
        return 0;
    }
    play::Game game{Shipped()};
};

bool LeftHanded(SettingsTest& t) {
    // The back cover is hidden, so not laid out: it stands at the top of the tree.
    bool back = t.CanvasX("BackButton") > 0, cover = t.Find("No_Back").LocalPosition().x > 0,
         menu = t.CanvasX("MenuButton") < 0;
    EXPECT_FLOAT_EQ(std::abs(t.CanvasX("BackButton")), std::abs(t.Find("No_Back").LocalPosition().x));
    EXPECT_EQ(back, menu);
    EXPECT_EQ(back, cover);
    return back;
}

bool LargeText(SettingsTest& t) {
    float plate = t.Find("About_Item_Name").scale, tag = t.Find("PickupName").scale;
    EXPECT_FLOAT_EQ(plate, tag);
    return plate == SettingsPanel::kLargeTextScale;
}

// A one-shot through a sound player is dropped; the music plays on.
bool EffectsMuted(SettingsTest& t) {
    size_t before = t.game.Sound().played.size();
    t.Find("MoveManager").GetSoundPlayer().PlayOneShot(t.game.world().Sounds().All().front());
    EXPECT_EQ(t.game.Sound().music, "music");
    return t.game.Sound().played.size() == before;
}

bool MusicOff(SettingsTest& t) { return !t.Find("BGM").IsShown(); }

/// A switch: its faces, its key, and what it changes on the game screen.
struct SwitchCase {
    const char* offFace;  ///< shown while the key is not 1
    const char* onFace;   ///< shown while it is 1
    std::string_view key;
    /// True when the game screen shows the setting on; null for a setting another part reads.
    bool (*acts)(SettingsTest&);
};

void ExpectActs(SettingsTest& t, const SwitchCase& c, bool on) {
    if (c.acts) {
        EXPECT_EQ(c.acts(t), on) << "the game screen shows the setting " << (on ? "off" : "on");
    }
}

const SwitchCase kSwitches[] = {
    {"MusicOn", "MusicOff", progress::kMusicOffSetting, MusicOff},
    {"SoundsOn", "SoundsOff", progress::kSoundOffSetting, EffectsMuted},
    {"LargeTextOff", "LargeTextOn", progress::kLargeTextSetting, LargeText},
    {"ReducedMotionOff", "ReducedMotionOn", progress::kReducedMotionSetting, nullptr},
    {"ShowTappableOff", "ShowTappableOn", progress::kShowTappableSetting, nullptr},
    {"LeftHandOff", "LeftHandOn", progress::kLeftHandSetting, LeftHanded},
};

TEST_F(SettingsTest, EachSwitchIsStoredActsAndIsKeptByARestartAndANewGame) {
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.onFace);
        game.Store().DeleteAll();
        game.Restart();
        NewGame();
        OpenSettings();
        EXPECT_TRUE(Find(c.offFace).IsShown());
        ExpectActs(*this, c, false);
        Tap(c.offFace);
        EXPECT_EQ(game.Store().GetInt(c.key, 0), 1);
        EXPECT_TRUE(Find(c.onFace).IsShown());
        EXPECT_FALSE(Find(c.offFace).IsShown());
        ExpectActs(*this, c, true);

        game.Restart();  // quit, reopen, and start a new game: the setting stays
        NewGame();
        EXPECT_EQ(game.Store().GetInt(c.key, 0), 1);
        ExpectActs(*this, c, true);
        OpenSettings();
        EXPECT_TRUE(Find(c.onFace).IsShown());
        Tap(c.onFace);
        EXPECT_EQ(game.Store().GetInt(c.key, 1), 0);
        EXPECT_TRUE(Find(c.offFace).IsShown());
        ExpectActs(*this, c, false);
    }
}

TEST_F(SettingsTest, SoundEffectsOffSilenceTheTitleToo) {
    game.Store().SetInt(progress::kSoundOffSetting, 1);
    game.Restart();
    game.Sound().played.clear();
    NewGame();
    EXPECT_TRUE(game.Sound().played.empty()) << "the new game's chime played: " << game.Sound().played.front();
    game.Store().SetInt(progress::kSoundOffSetting, 0);
    game.Restart();
    NewGame();
    EXPECT_EQ(game.Sound().Count("game_start"), 1u);
}

TEST_F(SettingsTest, BackAndEscapeCloseThePanelBeforeTheMenu) {
    NewGame();
    OpenSettings();
    ASSERT_TRUE(Find("SettingsPage").IsShown());
    game.PressBack();
    game.Settle();
    EXPECT_FALSE(Find("SettingsPage").IsShown());
    EXPECT_TRUE(Find("Menu").IsShown());
    Tap("SettingsEntry");
    Tap("SettingsClose");
    EXPECT_FALSE(Find("SettingsPage").IsShown());
    EXPECT_TRUE(Find("Menu").IsShown());
}

// Whatever a store holds under a setting's key, the game opens, the panel opens and shows
// the switch off for anything but 1, and a value neither 0 nor 1 gets one log line.
TEST_F(SettingsTest, AStoredValueOutOfRangeReadsAsOffWithOneLogLine) {
    struct Stored {
        std::optional<int32_t> value;
        bool on, logged;
    };
    const Stored kStored[] = {{std::nullopt, false, false}, {0, false, false}, {1, true, false}, {2, false, true},
                              {-1, false, true},           {INT_MIN, false, true}, {INT_MAX, false, true}};
    for (const SwitchCase& c : kSwitches) {
        for (const Stored& s : kStored) {
            SCOPED_TRACE(std::string(c.key) + " = " + (s.value ? std::to_string(*s.value) : "missing"));
            game.Store().DeleteAll();
            if (s.value) game.Store().SetInt(c.key, *s.value);
            game.Restart();
            game.Log().lines.clear();
            NewGame();
            size_t lines = 0;
            for (const std::string& line : game.Log().lines)
                lines += line.rfind("SETTINGS: " + std::string(c.key), 0) == 0;
            EXPECT_EQ(lines, s.logged ? 1u : 0u);
            ExpectActs(*this, c, s.on);
            OpenSettings();
            EXPECT_EQ(Find(c.onFace).IsShown(), s.on);
            EXPECT_EQ(Find(c.offFace).IsShown(), !s.on);
            Tap(s.on ? c.onFace : c.offFace);  // a switch from a bad value turns it on
            EXPECT_EQ(game.Store().GetInt(c.key, -7), s.on ? 0 : 1);
        }
    }
}

}  // namespace
}  // namespace hl::test
