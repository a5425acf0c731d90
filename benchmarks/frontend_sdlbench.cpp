// The front end against bare SDL in the same run: start-up to the first presented frame,
// the drawn frame time of a full screen, resident memory at 1080 x 1920, and the frames a
// picture waits on a walk through many views. Run with SDL_VIDEODRIVER=offscreen (or
// under Xvfb) and SDL_AUDIODRIVER=dummy.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "app/session.h"
#include "platform/scene/scene_loader.h"
#include "platform/sdl/frame_drawer.h"

namespace {

const std::string kAssets = std::string(HL_SOURCE_DIR) + "/assets";

double ResidentMegabytes() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

struct Libraries {
    Libraries() {
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    ~Libraries() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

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
        d.fonts = hl::sdl::FontTable::Find({});
        drawer = std::make_unique<hl::sdl::FrameDrawer>(screen, log, d);
        session = std::make_unique<hl::app::Session>(
            hl::Services{store.get(), &sound, &browser, &log, &clock}, kAssets, "Demo");
    }
    std::unique_ptr<hl::PrefStore> store = hl::MakeMemoryStore();
    hl::SilentSoundOutput sound;
    hl::RecordingBrowser browser;
    hl::RecordingLog log;
    hl::FakeClock clock;
    std::unique_ptr<hl::sdl::FrameDrawer> drawer;
    std::unique_ptr<hl::app::Session> session;
};

// Baseline: a bare SDL program that opens a window and presents one cleared frame.
void BM_StartBareSdl(benchmark::State& state) {
    for (auto _ : state) {
        Libraries libs;
        std::string error;
        auto screen = hl::sdl::Screen::Open(Window(540, 960), error);
        SDL_SetRenderDrawColor(screen->Renderer(), 0, 0, 0, 255);
        SDL_RenderClear(screen->Renderer());
        screen->Present();
    }
}
BENCHMARK(BM_StartBareSdl)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_StartDemoToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Libraries libs;
        std::string error;
        auto screen = hl::sdl::Screen::Open(Window(540, 960), error);
        Game game(*screen);
        game.session->Start();
        game.session->world().RunFrame();
        game.drawer->Draw(game.session->world());
        game.drawer->Present();
        state.PauseTiming();
        game.session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartDemoToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// The game screen's shape: the full-screen frame background, a full 700 x 600 view in
// the view window, and 40 objects over them: pictures, plain rects and text lines.
std::string BusyScreen() {
    std::string y = "objects:\n  - name: Frame\n    image: pictures/frame/background.svg\n"
                    "  - name: View\n    position: [0, 230]\n    image: pictures/pieces/walls/room_wall.svg\n";
    for (int i = 0; i < 40; ++i) {
        std::string n = std::to_string(i), x = std::to_string(-300 + (i % 5) * 150), yy = std::to_string(-560 + (i / 5) * 150);
        y += "  - name: O" + n + "\n    position: [" + x + ", " + yy + "]\n";
        if (i % 3 == 0) y += "    image: pictures/demo/dial_" + std::to_string(i % 4) + ".svg\n";
        else if (i % 3 == 1) y += "    size: [120, 90]\n    image: {color: \"#c9303a\", opacity: 0.7}\n";
        else y += "    size: [140, 40]\n    text: {text: \"Item " + n + "\", size: 28, color: \"#ffffff\"}\n";
    }
    return y;
}

void LoadBusy(Game& game) {
    game.session->Start();
    hl::SceneContents contents;
    std::vector<hl::SceneProblem> problems;
    if (!game.session->Loader().LoadText(BusyScreen(), "busy.yaml", contents, problems)) std::abort();
    game.session->world().Adopt(std::move(contents));
}

void BM_FrameBareClearPresent(benchmark::State& state) {
    Libraries libs;
    std::string error;
    auto screen = hl::sdl::Screen::Open(Window(1080, 1920), error);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(screen->Renderer(), 0, 0, 0, 255);
        SDL_RenderClear(screen->Renderer());
        screen->Present();
    }
}
BENCHMARK(BM_FrameBareClearPresent)->Unit(benchmark::kMillisecond);

void BM_FrameFullViewAnd40Objects(benchmark::State& state) {
    Libraries libs;
    std::string error;
    auto screen = hl::sdl::Screen::Open(Window(1080, 1920), error);
    Game game(*screen);
    LoadBusy(game);
    game.drawer->Draw(game.session->world());  // rasterise once, as on entering the screen
    for (auto _ : state) {
        game.session->world().RunFrame();
        game.drawer->Draw(game.session->world());
        game.drawer->Present();
    }
    state.counters["resident_MB"] = ResidentMegabytes();
    state.counters["texture_MB"] = game.drawer->Pictures().Stats().bytes / 1048576.0;
}
BENCHMARK(BM_FrameFullViewAnd40Objects)->Unit(benchmark::kMillisecond);

// A walk through many views on a masked board: frames from first needed to drawn sharp.
void BM_WalkThroughViews(benchmark::State& state) {
    Libraries libs;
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
