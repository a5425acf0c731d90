// Which keys are the back key (what it does: platform/core/back_key_test.cpp); the music
// follows its object's visibility down to the mixer.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <filesystem>

#include "platform/sdl/key_actions.h"
#include "platform/sdl/mixer_sound.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Maps SDL scancodes to key actions, then plays a scene's music through a real sdl::MixerSound and
// asks SDL_mixer itself what is playing. A loader fills SceneContents, the world adopts them, and
// running a frame carries the object's active state on to the mixer. The muted case passes true as
// the mixer's last argument and expects Open to fail.
TEST(Keys, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    EXPECT_EQ(sdl::ActionForKey(SDL_SCANCODE_ESCAPE), sdl::KeyAction::Back);
    EXPECT_EQ(sdl::ActionForKey(SDL_SCANCODE_AC_BACK), sdl::KeyAction::Back);
    EXPECT_EQ(sdl::ActionForKey(SDL_SCANCODE_F11), sdl::KeyAction::ToggleFullscreen);
    EXPECT_EQ(sdl::ActionForKey(SDL_SCANCODE_SPACE), sdl::KeyAction::None);
}

TEST(Music, FollowsItsObjectIntoTheMixer) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    TestWorld tw;
    std::string music = SourceDir() + "/assets/sounds/music.ogg";
    std::filesystem::create_directories(tw.AssetRoot() + "/sounds");
    // copy_file throws when the target exists, so this relies on the asset root having no
    // music.ogg yet.
    std::filesystem::copy_file(music, tw.AssetRoot() + "/sounds/music.ogg");
    {
        // Locals go in reverse order at the end of this block: the world is destroyed before the
        // mixer it plays through, and both before SDL_Quit.
        sdl::MixerSound mixer(tw.AssetRoot(), tw.log, false);
        ASSERT_TRUE(mixer.Open()) << "SDL_AUDIODRIVER=dummy gives a device";
        Services services{tw.store.get(), &mixer, &tw.browser, &tw.log, &tw.clock};
        World world(services, tw.AssetRoot());
        SceneLoader loader(tw.registry, world.Pictures(), world.Sounds(), tw.AssetRoot() + "/scenes");
        SceneContents contents;
        std::vector<SceneProblem> problems;
        ASSERT_TRUE(loader.LoadText("objects:\n  - name: Music\n    music: sounds/music.ogg\n", "m.yaml", contents,
                                    problems));
        world.Adopt(std::move(contents));
        world.RunFrame();
        EXPECT_TRUE(Mix_PlayingMusic());
        ASSERT_TRUE(mixer.Music());
        EXPECT_EQ(mixer.Music()->name, "music");
        // The mixer is asked only after the next frame, here and after SetActive(true) below.
        world.Find("Music")->SetActive(false);
        world.RunFrame();
        EXPECT_FALSE(Mix_PlayingMusic());
        EXPECT_EQ(mixer.Music(), nullptr);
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
    mixer.SetMusic(nullptr);
    mixer.Play(nullptr);
    // Open, SetMusic and Play share this one line; the two calls with null add none.
    EXPECT_EQ(tw.log.lines.size(), 1u);
    EXPECT_TRUE(tw.log.Contains("SOUND: muted"));
}

}  // namespace
}  // namespace hl::test
