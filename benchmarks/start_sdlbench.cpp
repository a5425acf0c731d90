// Start to the first presented frame, the program's way (the GL probe, SDL, the store,
// the mixer, the title scene, its first frame) against a bare SDL program that opens a
// window and presents one cleared frame, in the same run. Run with scripts/bench: on the
// dummy video driver and in a window under Xvfb.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "app/game_app.h"
#include "game_sdlbench_support.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

void BM_StartBareSdlWindow(benchmark::State& state) {
    for (auto _ : state) {
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
        SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        state.PauseTiming();
        state.SetLabel(bench::RendererName(r));
        SDL_DestroyRenderer(r);
        SDL_DestroyWindow(w);
        SDL_Quit();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartBareSdlWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

hl::app::Options GameOptions(const std::string& prefs) {
    hl::app::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.mute = true;
    o.prefsFile = prefs;
    return o;
}

void BM_StartGameToFirstFrame(benchmark::State& state) {
    const std::string prefs = (std::filesystem::temp_directory_path() / "hl_start_bench.prefs").string();
    for (auto _ : state) {
        std::filesystem::remove(prefs);
        auto libs = std::make_unique<bench::Libraries>();
        std::string error;
        auto app = std::make_unique<hl::app::GameApp>(Hearthlight(), GameOptions(prefs), bench::kAssets, error);
        if (!app->Ready()) std::abort();
        app->Frame();
        state.PauseTiming();
        app.reset();
        libs.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_StartGameToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace
