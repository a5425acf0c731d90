// The picture cache on a walk through many views: the frames a picture waits from first
// needed to drawn sharp. (Start-up and the game screen's frames: start_sdlbench and
// game_frame_sdlbench.) Run with scripts/bench.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>

#include "app/session.h"
#include "game/game_module.h"
#include "platform/scene/scene_loader.h"
#include "platform/sdl/frame_drawer.h"
#include "platform/store/pref_store.h"
#include "game_sdlbench_support.h"

namespace {

const std::string kAssets = std::string(HL_SOURCE_DIR) + "/assets";


hl::sdl::ScreenOptions Window(int w, int h) {
    hl::sdl::ScreenOptions o;
    o.width = w;
    o.height = h;
    o.software = true;
    return o;
}

/// The world, its services and a drawer, as the program sets them up.
struct Game {
    explicit Game(hl::sdl::Screen& screen) {
        hl::sdl::DrawerOptions d;
        d.assetDir = kAssets;
        d.fonts = hl::sdl::FontTable::Find(Hearthlight().fonts, {});
        drawer = std::make_unique<hl::sdl::FrameDrawer>(screen, log, d);
        session = std::make_unique<hl::app::Session>(
            hl::Services{store.get(), &sound, &browser, &log, &clock}, Hearthlight(), kAssets, "Demo");
    }
    std::unique_ptr<hl::PrefStore> store = hl::MakeMemoryStore();
    hl::SilentSoundOutput sound;
    hl::RecordingBrowser browser;
    hl::RecordingLog log;
    hl::FakeClock clock;
    std::unique_ptr<hl::sdl::FrameDrawer> drawer;
    std::unique_ptr<hl::app::Session> session;
};

// A walk through many views on a masked board: frames from first needed to drawn sharp.
void BM_WalkThroughViews(benchmark::State& state) {
    bench::Libraries libs;
    std::string error;
    auto screen = hl::sdl::Screen::Open(Window(1080, 1920), error);
    Game game(*screen);
    game.session->Start();
    const char* views[] = {"view_fireplace", "view_window"};
    std::string y = "objects:\n  - name: Mask\n    size: [720, 1280]\n    mask: true\n    children:\n"
                    "      - name: Board\n        children:\n";
    for (int i = 0; i < 30; ++i)
        y += "          - name: V" + std::to_string(i) + "\n            position: [" + std::to_string(720 * i) +
             ", 0]\n            scale: " + std::to_string(1.0 + 0.01 * i) + "\n            image: pictures/demo/" +
             views[i % 2] + ".svg\n";
    hl::SceneContents contents;
    std::vector<hl::SceneProblem> problems;
    if (!game.session->Loader().LoadText(y, "walk.yaml", contents, problems)) std::abort();
    hl::World& world = game.session->world();
    world.Adopt(std::move(contents));
    int step = 0;
    for (auto _ : state) {
        world.Find("Board")->SetLocalPosition({-720.f * (step++ * 7 % 30), 0, 0});
        for (int f = 0; f < 3; ++f) {
            world.RunFrame();
            game.drawer->Draw(world);
            game.drawer->Present();
        }
    }
    const auto& s = game.drawer->Pictures().Stats();
    state.counters["worst_frames"] = s.worstFrames;
    state.counters["waits"] = static_cast<double>(s.waits);
    state.counters["wait_ms_per_view"] = s.waitSeconds * 1000 / std::max(1, step);
    state.counters["stale_draws"] = static_cast<double>(s.staleDraws);
    state.counters["peak_texture_MB"] = s.peakBytes / 1048576.0;
}
BENCHMARK(BM_WalkThroughViews)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
