// The ending: its timeline after the open door's tap, the store link and the way back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/inventory/item_manager.h"
#include "game/menu/store_link.h"
#include "game/navigation/move_manager.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// The game scene of these tests; `storeLink` adds that component beside MoveManager.
std::string Scene(const std::string& storeLink = "") {
    // A storeLink value becomes one more line under MoveManager's components, so its indentation
    // has to match that level; an empty one leaves the component out. TitleClear starts at y 3000,
    // off the canvas, and the ending moves it in. The fade times of 4 and 3.5 s are chosen to end
    // before the next screen is due.
    return R"(
objects:
  - name: MoveManager
    components:
      MoveManager:
        Clear_fadeout: ClearFadeout
        Clear_fadein: ClearFadein
        Title_Clear: TitleClear
        Congratulation: Congrats
        OPENURL_Gamen: FinalScreen
)" + (storeLink.empty() ? "" : "      StoreLink: " + storeLink + "\n") +
           R"(  - name: Door
    position: [0, -500]
    size: [100, 100]
    tap: [MoveManager.AApushButton_Door]
  - name: ClearFadeout
    active: false
    size: [720, 1280]
    image: {color: "#000000"}
    components: {fadeout: {fadetime: 4}}
  - name: TitleClear
    position: [0, 3000]
    size: [720, 1280]
  - name: ClearFadein
    active: false
    size: [720, 1280]
    image: {color: "#000000"}
    components: {fadein: {fadetime: 3.5}}
  - name: Congrats
    active: false
  - name: FinalScreen
    active: false
    children:
      - name: Review
        position: [0, 100]
        size: [200, 80]
        tap: [MoveManager.AAPush_Review]
      - name: Another
        position: [0, -100]
        size: [200, 80]
        tap: [MoveManager.AAPush_Another]
)";
}

// The world belongs to the fixture, so its store and browser outlive a second Start within one
// test. That is how a continued game and several store addresses are tried.
class Ending : public ::testing::Test {
protected:
    // Only the title scene's file is made here. Loading the game is left to each test, because one
    // of them has to fill the store first.
    void SetUp() override { t.MakeSceneFile("TitleScene.yaml", "scene: TitleScene\nobjects: []\n"); }
    void Start(const std::string& scene = Scene()) {
        ASSERT_TRUE(t.LoadGame(scene));
        t.Frames(1);
    }
    // Unlocks the door, then taps it open: the ending's 0 s.
    void StartEnding() {
        auto& items = t.Get<ItemManager>("ItemManager");
        items.haveItem29 = 1;
        items.item_Flame_Set = 9;
        ASSERT_TRUE(t.Tap("Door"));
        // The helper returns right after this tap, so the time a test reads next is the start of
        // the timeline.
        ASSERT_TRUE(t.Tap("Door"));
    }
    // Looks the manager up on each call, so after another Start it gives the one of the new scene.
    MoveManager& M() { return t.Get<MoveManager>("MoveManager"); }
    bool Shown(const std::string& name) { return t.Object(name).IsShown(); }
    TestWorld t;
};

TEST_F(Ending, ScreensFollowTheTimelineFromTheDoorsSecondTap) {
    Start();
    StartEnding();
    const double start = t.world->Now();
    struct Sample {
        double at;
        bool clearScreen, congratulation, finalScreen;
    };
    // The samples stand 0.1 s before and after each change: the clear screen at 4.5 s, the
    // congratulation at 8.5 s and the final screen at 12.5 s.
    const Sample timeline[] = {
        {0.1, false, false, false},  {4.4, false, false, false}, {4.6, true, false, false},
        {8.4, true, false, false},   {8.6, true, true, false},   {12.4, true, true, false},
        {12.6, true, true, true},
    };
    for (const Sample& s : timeline) {
        // Sample times count from the start, so only the difference is advanced: from 4.4 to 4.6
        // that is about 0.2 s. Working from the clock keeps frame rounding from adding up.
        t.Advance(s.at - (t.world->Now() - start));
        SCOPED_TRACE("at " + std::to_string(s.at) + " s");
        EXPECT_TRUE(Shown("ClearFadeout"));
        EXPECT_EQ(t.Object("TitleClear").LocalPosition() == (Vec3{500, 0, 0}), s.clearScreen);
        EXPECT_EQ(Shown("ClearFadein"), s.clearScreen);
        EXPECT_EQ(Shown("Congrats"), s.congratulation);
        EXPECT_EQ(Shown("FinalScreen"), s.finalScreen);
        EXPECT_EQ(t.sound.Count("clearsong"), s.clearScreen ? 1 : 0);
    }
    EXPECT_EQ(t.sound.Count("clearsong"), 1) << "the fanfare, once, as the clear screen lands";
    EXPECT_GE(t.Object("ClearFadeout").image->color.a, 1.0f);  // its fade fits within 4.5 s
    EXPECT_LE(t.Object("ClearFadein").image->color.a, 0.0f);   // and the clear screen's within 4 s
}

TEST_F(Ending, ASecondTapOnTheOpenDoorRunsTheStepsAgainShifted) {
    Start();
    StartEnding();
    t.Advance(2.0);
    t.Call("MoveManager.AApushButton_Door");  // the cover takes taps by now; the call stands for one
    t.Advance(12.6 - 2.0);
    EXPECT_TRUE(Shown("FinalScreen"));
    // Hidden by hand so that only the second sequence can show it again. That one began at 2.0 s,
    // so its last step falls at 14.5 s, and the advance below ends near 14.7 s.
    t.Object("FinalScreen").SetActive(false);
    t.Advance(2.1);
    EXPECT_TRUE(Shown("FinalScreen"));  // the second sequence's last step
}

TEST_F(Ending, TheStoreLinkOpensTheStorePageAndLeavesTheGameScene) {
    Start();
    StartEnding();
    t.Advance(12.6);
    const std::string scene = t.world->SceneName();
    ASSERT_TRUE(t.Tap("Review"));
    // A frame gives any requested scene change time to happen before the name is compared.
    t.Frames(1);
    EXPECT_EQ(t.browser.opened,
              std::vector<std::string>{"https://hearthlight.example/store/apps/details?id=com.hearthlight.game"});
    EXPECT_EQ(t.world->SceneName(), scene);
    EXPECT_TRUE(Shown("FinalScreen"));
}

TEST_F(Ending, TheStoreAddressComesFromTheSceneWithThePackageIdEncoded) {
    struct Case {
        const char* base;
        const char* id;
        const char* url;
    };
    // The cases cover a base with and without a closing slash, which must not be doubled, and an
    // id with reserved characters. A space becomes %20 and a slash %2F, dots stay, and a letter
    // beyond ASCII is encoded byte by byte, so C3 A9 gives %C3%A9.
    const Case cases[] = {
        {"https://store.example", "com.example.app", "https://store.example/store/apps/details?id=com.example.app"},
        {"https://store.example/", "a b&c=d#e", "https://store.example/store/apps/details?id=a%20b%26c%3Dd%23e"},
        {"https://store.example", "\xC3\xA9/..", "https://store.example/store/apps/details?id=%C3%A9%2F.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Start(Scene(std::string("{storeBase: \"") + c.base + "\", packageId: \"" + c.id + "\"}"));
        // The browser's list is shared by all rounds, so it is emptied before each.
        t.browser.opened.clear();
        // Called directly, because the final screen that holds the key is still inactive.
        t.Call("MoveManager.AAPush_Review");
        EXPECT_EQ(t.browser.opened, std::vector<std::string>{c.url});
    }
}

TEST_F(Ending, BackToTheTitleWritesNothingAndAContinuedGameStartsWithTheDoorLocked) {
    // Stored before Start, so the scene finds this progress when it loads.
    t.store->SetInt("KEY_DATE2", 1);
    t.store->SetInt("KEY_T1OPEN", 1);
    Start();
    StartEnding();
    t.Advance(12.6);
    const std::vector<std::string> keys = {"KEY_DATE2", "KEY_T1OPEN", "KEY_HANDLE", "KEY_UE"};
    std::map<std::string, int32_t> before;
    // Read after the ending and just before the tap, so the comparison covers the way back alone.
    // The default of -1 tells a key that was not written from one that holds 0.
    for (const auto& k : keys) before[k] = t.store->GetInt(k, -1);
    ASSERT_TRUE(t.Tap("Another"));
    t.Frames(1);
    EXPECT_EQ(t.world->SceneName(), "TitleScene");
    EXPECT_TRUE(t.browser.opened.empty());
    for (const auto& k : keys) EXPECT_EQ(t.store->GetInt(k, -1), before[k]) << k;

    // The same store stands for a continued game: t1open comes back from KEY_T1OPEN, while the
    // door, opened during the ending, is at 0 again.
    Start();
    EXPECT_EQ(M().door, 0);
    EXPECT_EQ(M().t1open, 1);
}

}  // namespace
}  // namespace hl::test
