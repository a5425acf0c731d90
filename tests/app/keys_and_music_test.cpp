// What each key does (the back key: platform/core/back_key_test.cpp; the focus and the
// number keys: platform/play/key_play_test.cpp); the music
// follows its object's visibility down to the mixer.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <filesystem>

#include "platform/sdl/key_actions.h"
#include "platform/sdl/mixer_sound.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Checks the key table row by row. Either Shift turns Tab from Next to Previous, and the arrow
// keys move the same way as Tab without needing a modifier.
TEST(Keys, EachKeyDoesWhatThePlayerExpects) {
    struct Case {
        SDL_Scancode key;
        Uint16 mods;
        sdl::KeyAction action;
        int number;
    };
    // The number column is 0 for every row that is not a digit as well as for the 0 key, so only
    // the action tells the two apart.
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, KMOD_NONE, sdl::KeyAction::Back, 0},
        {SDL_SCANCODE_AC_BACK, KMOD_NONE, sdl::KeyAction::Back, 0},
        {SDL_SCANCODE_BACKSPACE, KMOD_NONE, sdl::KeyAction::Back, 0},
        {SDL_SCANCODE_TAB, KMOD_NONE, sdl::KeyAction::Next, 0},
        {SDL_SCANCODE_TAB, KMOD_LSHIFT, sdl::KeyAction::Previous, 0},
        {SDL_SCANCODE_TAB, KMOD_RSHIFT, sdl::KeyAction::Previous, 0},
        {SDL_SCANCODE_RIGHT, KMOD_NONE, sdl::KeyAction::Next, 0},
        {SDL_SCANCODE_DOWN, KMOD_NONE, sdl::KeyAction::Next, 0},
        {SDL_SCANCODE_LEFT, KMOD_NONE, sdl::KeyAction::Previous, 0},
        {SDL_SCANCODE_UP, KMOD_NONE, sdl::KeyAction::Previous, 0},
        {SDL_SCANCODE_RETURN, KMOD_NONE, sdl::KeyAction::Press, 0},
        {SDL_SCANCODE_KP_ENTER, KMOD_NONE, sdl::KeyAction::Press, 0},
        {SDL_SCANCODE_SPACE, KMOD_NONE, sdl::KeyAction::Press, 0},
        {SDL_SCANCODE_1, KMOD_NONE, sdl::KeyAction::Number, 1},
        {SDL_SCANCODE_9, KMOD_NONE, sdl::KeyAction::Number, 9},
        {SDL_SCANCODE_0, KMOD_NONE, sdl::KeyAction::Number, 0},
        {SDL_SCANCODE_R, KMOD_NONE, sdl::KeyAction::Reveal, 0},
        {SDL_SCANCODE_F11, KMOD_NONE, sdl::KeyAction::ToggleFullscreen, 0},
        {SDL_SCANCODE_Q, KMOD_NONE, sdl::KeyAction::None, 0},
    };
    for (const Case& c : cases) {
        sdl::KeyPress p = sdl::ActionForKey(c.key, c.mods);
        // The key's name and modifiers go into the message, because the rows share one test and
        // Tab appears three times.
        EXPECT_EQ(p.action, c.action) << SDL_GetScancodeName(c.key) << " mods " << c.mods;
        EXPECT_EQ(p.number, c.number) << SDL_GetScancodeName(c.key);
    }
}

TEST(Music, FollowsItsObjectIntoTheMixer) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    TestWorld tw;
    std::string music = SourceDir() + "/assets/sounds/music.ogg";
    std::filesystem::create_directories(tw.AssetRoot() + "/sounds");
    // The scene names its music relative to the asset root, which here is the test's own
    // directory, so the real track is copied there first.
    std::filesystem::copy_file(music, tw.AssetRoot() + "/sounds/music.ogg");
    {
        // This inner block makes the world and then the mixer go out of scope before SDL_Quit
        // runs; a mixer outliving SDL would release its audio too late. The last argument is false
        // for sound on; the muted test passes true.
        sdl::MixerSound mixer(tw.AssetRoot(), tw.log, false);
        ASSERT_TRUE(mixer.Open()) << "SDL_AUDIODRIVER=dummy gives a device";
        // The real mixer takes the place of the test world's sound, so the checks below can ask
        // SDL_mixer itself.
        Services services{tw.store.get(), &mixer, &tw.browser, &tw.log, &tw.clock};
        World world(services, tw.AssetRoot());
        SceneLoader loader(tw.registry, world.Pictures(), world.Sounds(), tw.AssetRoot() + "/scenes");
        SceneContents contents;
        std::vector<SceneProblem> problems;
        ASSERT_TRUE(loader.LoadText("objects:\n  - name: Music\n    music: sounds/music.ogg\n", "m.yaml", contents,
                                    problems));
        world.Adopt(std::move(contents));
        // The music is checked after a frame has run, here and after each SetActive below.
        world.RunFrame();
        EXPECT_TRUE(Mix_PlayingMusic());
        ASSERT_TRUE(mixer.Music());
        // The name is the file's without directory or extension: sounds/music.ogg gives music.
        EXPECT_EQ(mixer.Music()->name, "music");
        world.Find("Music")->SetActive(false);
        world.RunFrame();
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_EQ(mixer.Music(), nullptr);
        // Showing the object again must restart the music, not merely leave it selected.
        world.Find("Music")->SetActive(true);
        world.RunFrame();
        EXPECT_TRUE(Mix_PlayingMusic());
    }
    SDL_Quit();
}

TEST(Music, MutedPlaysNothingAndSaysSoOnce) {
    TestWorld tw;
    sdl::MixerSound mixer(tw.AssetRoot(), tw.log, true);
    EXPECT_FALSE(mixer.Open());
    // Called after Open has returned false, with null for both: neither call may add a second line
    // to the log.
    mixer.SetMusic(nullptr);
    mixer.Play(nullptr);
    EXPECT_EQ(tw.log.lines.size(), 1u);
    EXPECT_TRUE(tw.log.Contains("SOUND: muted"));
}

}  // namespace
}  // namespace hl::test
