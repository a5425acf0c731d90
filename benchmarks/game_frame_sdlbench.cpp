// The game screen's frame time against SDL's clear+present in the same run, at 1080 x
// 1920: the real GameScene from the shipped assets standing still (its motion off), and during a strip
// transition; then CPU per frame and resident memory over a walk through 100 views. Run
// with scripts/bench (the dummy video driver, then a window under Xvfb).
#include <benchmark/benchmark.h>

#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "game_sdlbench_support.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
// A strip transition: 27 steps two frames apart, and a few frames for its last step.
constexpr int kTransitionFrames = 60;

MoveManager& Mover(bench::Game& game) {
    MoveManager* m = game.world().Find("MoveManager")->GetComponent<MoveManager>();
    if (!m) std::abort();
    return *m;
}

/// The game screen on a new game, its pictures rasterised and its first animations over.
std::unique_ptr<bench::Game> SettledGame(hl::sdl::Screen& screen) {
    auto game = std::make_unique<bench::Game>(screen, "GameScene");
    for (int i = 0; i < 240; ++i) game->Frame();
    return game;
}

void BM_ClearPresent(benchmark::State& state) {
    bench::Libraries libs;
    auto screen = bench::OpenWindow(kWidth, kHeight);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(screen->Renderer(), 0, 0, 0, 255);
        SDL_RenderClear(screen->Renderer());
        screen->Present();
    }
    state.SetLabel(bench::RendererName(screen->Renderer()));
}
BENCHMARK(BM_ClearPresent)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_GameStillFrame(benchmark::State& state) {
    bench::Libraries libs;
    auto screen = bench::OpenWindow(kWidth, kHeight);
    auto game = SettledGame(*screen);
    game->world().forceReducedMotion = true;  // the front wall's fire and snow would move (motion_sdlbench)
    game->Frame();
    for (auto _ : state) game->Frame();
    state.SetLabel(bench::RendererName(screen->Renderer()));
}
BENCHMARK(BM_GameStillFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// One iteration is one whole transition of `frames` frames.
void BM_GameStripTransition(benchmark::State& state) {
    bench::Libraries libs;
    auto screen = bench::OpenWindow(kWidth, kHeight);
    auto game = SettledGame(*screen);
    MoveManager& mover = Mover(*game);
    // The first transition rasterises the strip pictures; the ones measured draw them.
    mover.Call("AAAFADE_0");
    for (int f = 0; f < kTransitionFrames; ++f) game->Frame();
    for (auto _ : state) {
        mover.Call("AAAFADE_0");
        for (int f = 0; f < kTransitionFrames; ++f) game->Frame();
    }
    state.counters["frames"] = kTransitionFrames;
    state.SetLabel(bench::RendererName(screen->Renderer()));
}
BENCHMARK(BM_GameStripTransition)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// 100 views, three frames each, as a player walking the house (every view at least once):
// CPU per frame of the whole process, what stays resident and the worst picture wait; with the game's renderer choice (0) and with
// SDL's software renderer (1), the baseline. Run each alone for the memory figures.
void BM_GameWalk100Views(benchmark::State& state) {
    bench::Libraries libs;
    auto screen = bench::OpenWindow(kWidth, kHeight, state.range(0) == 1);
    auto game = SettledGame(*screen);
    MoveManager& mover = Mover(*game);
    state.counters["settled_resident_MB"] = bench::StatusMegabytes("VmRSS");
    const auto& views = AllViews();
    int frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        double start = bench::ProcessCpuSeconds();
        for (int i = 0; i < 100; ++i) {
            mover.wallNo = std::string(views[static_cast<size_t>(i * 7) % views.size()]);
            mover.Display();
            for (int f = 0; f < 3; ++f, ++frames) game->Frame();
        }
        cpu += bench::ProcessCpuSeconds() - start;
    }
    state.counters["cpu_ms_per_frame"] = cpu * 1000 / std::max(1, frames);
    state.counters["resident_MB"] = bench::StatusMegabytes("VmRSS");
    const auto& pictures = game->drawer->Pictures().Stats();
    state.counters["texture_MB"] = static_cast<double>(pictures.bytes) / 1048576.0;
    state.counters["peak_resident_MB"] = bench::StatusMegabytes("VmHWM");
    // Frames a view's pictures kept it waiting (steps of 7 through the 97 views meet all).
    state.counters["worst_wait_frames"] = pictures.worstFrames;
    state.counters["waits"] = static_cast<double>(pictures.waits);
    state.SetLabel(bench::RendererName(screen->Renderer()));
}
BENCHMARK(BM_GameWalk100Views)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
