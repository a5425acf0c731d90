// The back keys tap the scene's back control through the hit test, so a blocking cover
// stops them; the music follows its object's visibility down to the mixer.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <filesystem>

#include "app/demo_switch.h"
#include "platform/sdl/key_actions.h"
#include "platform/sdl/mixer_sound.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

const char* kBackScene = R"(
back_control: Back
objects:
  - name: Turn
    sound_player: true
    components:
      DemoSwitch: {board: Board, views: [A, B], dial: Dial, faces: "p/f{0..1}.svg"}
  - name: Board
    children:
      - {name: A}
      - {name: B, position: [700, 0]}
  - name: Dial
    image: p/f0.svg
    position: [0, -400]
  - name: Back
    position: [0, 500]
    size: [200, 100]
    tap: Turn.NextView
  - name: Cover
    position: [0, 500]
    size: [720, 300]
    active: false
    image: {color: "#00000080"}
)";

void PressKey(World& world, SDL_Scancode key) {
    if (sdl::ActionForKey(key) == sdl::KeyAction::Back) world.TapBackControl();
    world.RunFrame();
}

TEST(BackKeys, TapTheBackControlUnlessACoverBlocksIt) {
    for (SDL_Scancode key : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        TestWorld tw;
        tw.registry.Add<DemoSwitch>();
        tw.MakePictures("p/f{0..1}.svg");
        ASSERT_TRUE(tw.Load(kBackScene));
        tw.Frames(1);
        PressKey(*tw.world, key);
        EXPECT_EQ(tw.Field("DemoSwitch.view"), "1") << SDL_GetScancodeName(key);
        tw.Object("Cover").SetActive(true);
        PressKey(*tw.world, key);
        EXPECT_EQ(tw.Field("DemoSwitch.view"), "1") << "blocked: " << SDL_GetScancodeName(key);
    }
    EXPECT_EQ(sdl::ActionForKey(SDL_SCANCODE_F11), sdl::KeyAction::ToggleFullscreen);
    EXPECT_EQ(sdl::ActionForKey(SDL_SCANCODE_SPACE), sdl::KeyAction::None);
}

TEST(Music, FollowsItsObjectIntoTheMixer) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    TestWorld tw;
    std::string music = SourceDir() + "/assets/sounds/music.ogg";
    std::filesystem::create_directories(tw.AssetRoot() + "/sounds");
    std::filesystem::copy_file(music, tw.AssetRoot() + "/sounds/music.ogg");
    {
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
    EXPECT_EQ(tw.log.lines.size(), 1u);
    EXPECT_TRUE(tw.log.Contains("SOUND: muted"));
}

}  // namespace
}  // namespace hl::test
