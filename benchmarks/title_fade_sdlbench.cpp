// The title's fade-in after the first frame: how long until every picture under the
// cover is drawn sharp, against how long until the cover is half faded. The program's
// own loop and clock, at 1080 x 1920; run with scripts/bench.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_app.h"
#include "game_sdlbench_support.h"

namespace {

void BM_TitleArtSharpBeforeHalfFaded(benchmark::State& state) {
    const std::string prefs = (std::filesystem::temp_directory_path() / "hl_title_bench.prefs").string();
    double sharp = 0, half = 0;
    for (auto _ : state) {
        std::filesystem::remove(prefs);
        bench::Libraries libs;
        hl::app::Options o;
        o.width = 1080;
        o.height = 1920;
        o.mute = true;
        o.prefsFile = prefs;
        std::string error;
        hl::app::GameApp app(Hearthlight(), o, bench::kAssets, error);
        if (!app.Ready()) std::abort();
        const Uint64 start = SDL_GetPerformanceCounter();
        auto since = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency(); };
        const hl::GameObject* cover = app.CurrentWorld().Find("Fadeinwall");
        double sharpAt = -1;
        for (;;) {
            app.Frame();
            if (sharpAt < 0 && app.Drawer().Redraws().unready == 0) sharpAt = since();
            if (!cover->IsShown() || cover->image->color.a <= 0.5f) break;
            SDL_Delay(16);  // about the display's rate, as the window loop keeps
        }
        sharp += sharpAt < 0 ? since() : sharpAt;
        half += since();
    }
    state.counters["sharp_ms"] = sharp * 1000 / static_cast<double>(state.iterations());
    state.counters["half_faded_ms"] = half * 1000 / static_cast<double>(state.iterations());
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_TitleArtSharpBeforeHalfFaded)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
