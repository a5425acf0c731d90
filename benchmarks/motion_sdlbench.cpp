// Ambient motion's cost on SDL's software renderer at 1080 x 1920, against a bare clear
// and present in the same run: the front wall with its fire, garland and window snow
// drawn at every motion step (the frames a sleeping window wakes for), the same screen
// standing still with reduced motion, and the CPU a window spends on the front wall while
// only its motion runs, as a share of one core. Run with scripts/bench.
#include <benchmark/benchmark.h>

#include "app/idle.h"
#include "game_sdlbench_support.h"
#include "platform/core/motion.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

/// The game on the front wall (where a new game opens), its pictures rasterised, every
/// frame a motion step long, as the window loop runs it while only motion plays.
std::unique_ptr<bench::Game> FrontWall(hl::sdl::Screen& screen, bool reduced) {
    auto game = std::make_unique<bench::Game>(screen, "GameScene");
    game->world().forceReducedMotion = reduced;
    for (int i = 0; i < 240; ++i) game->Frame();
    game->clock.frame = hl::kMotionStep;
    for (int i = 0; i < 2 * 20 * 4; ++i) game->Frame();  // two loops of every motion: each frame rasterised
    return game;
}

void BM_SoftwareClearPresent(benchmark::State& state) {
    bench::Libraries libs;
    auto screen = bench::OpenWindow(kWidth, kHeight, true);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(screen->Renderer(), 0, 0, 0, 255);
        SDL_RenderClear(screen->Renderer());
        screen->Present();
    }
    state.SetLabel(bench::RendererName(screen->Renderer()));
}
BENCHMARK(BM_SoftwareClearPresent)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// One motion step: run, draw the rows that moved, present. `moving` and `redrawn`
// say what was drawn: the share of frames that showed motion, and of the target's pixels.
void MotionFrames(benchmark::State& state, bool reduced) {
    bench::Libraries libs;
    auto screen = bench::OpenWindow(kWidth, kHeight, true);
    auto game = FrontWall(*screen, reduced);
    const auto before = game->drawer->Redraws();
    int moving = 0;
    for (auto _ : state) {
        game->Frame();
        moving += game->drawer->Moving();
    }
    const auto& after = game->drawer->Redraws();
    const double frames = static_cast<double>(after.frames - before.frames);
    state.counters["moving"] = moving / std::max(1.0, frames);
    state.counters["redrawn"] = (after.pixels - before.pixels) / std::max(1.0, frames) / (double{kWidth} * kHeight);
    state.SetLabel(bench::RendererName(screen->Renderer()));
}
void BM_MotionFrame(benchmark::State& state) { MotionFrames(state, false); }
void BM_ReducedMotionStillFrame(benchmark::State& state) { MotionFrames(state, true); }
BENCHMARK(BM_MotionFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_ReducedMotionStillFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A second of the front wall with nothing but its motion: the window loop's own choice
// (app::ChooseNextStep) wakes it for each step (1 / kMotionStep a second) and it sleeps
// between them; with reduced motion nothing moves and it never wakes. The CPU those
// frames take, in percent of one core.
void BM_MotionIdleCpu(benchmark::State& state) {
    bench::Libraries libs;
    auto screen = bench::OpenWindow(kWidth, kHeight, true);
    auto game = FrontWall(*screen, state.range(0) == 1);
    const int steps = static_cast<int>(1 / hl::kMotionStep + 0.5);
    double cpu = 0;
    int seconds = 0;
    for (auto _ : state) {
        const double start = bench::ProcessCpuSeconds();
        for (int i = 0; i < steps; ++i)
            if (hl::app::ChooseNextStep(game->world(), -1, game->drawer->Moving() ? 0 : -1).runFrame) game->Frame();
        cpu += bench::ProcessCpuSeconds() - start;
        ++seconds;
    }
    state.counters["cpu_percent_of_a_core"] = 100 * cpu / std::max(1, seconds);
    state.SetLabel(bench::RendererName(screen->Renderer()) + (state.range(0) ? ", reduced motion" : ""));
}
BENCHMARK(BM_MotionIdleCpu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
