// The preference store's per-frame cost: the game writes its 100 progress keys on every
// frame tick, almost always with the values they already hold. Budget:
// under 5 us per frame and under 3x the same writes into a plain
// std::unordered_map<std::string, int> (BM_HashMapSet100, the baseline of this run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/game_module.h"
#include "platform/core/log.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_test_keys.h"

namespace {

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = hl::store_test::GameFrameKeys();
    return keys;
}

// The keys as the game passes them: views of fixed text, length known.
std::vector<std::string_view> KeyViews() { return {Keys().begin(), Keys().end()}; }

void BM_StoreSet100(benchmark::State& state) {
    auto store = hl::MakeMemoryStore();
    const auto keys = KeyViews();
    for (auto key : keys) store->SetInt(key, 0);
    for (auto _ : state) {
        for (auto key : keys) store->SetInt(key, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StoreSet100);

void BM_HashMapSet100(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    const auto& keys = Keys();
    for (const auto& key : keys) map[key] = 0;
    for (auto _ : state) {
        for (const auto& key : keys) map[key] = 0;
        benchmark::DoNotOptimize(map);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HashMapSet100);

// What a frame of the game really costs with the file store: 100 unchanged writes and
// the store's Tick (nothing to save).
void BM_FileStoreSet100AndTick(benchmark::State& state) {
    char dir[] = "/tmp/hl-store-bench-XXXXXX";
    if (!::mkdtemp(dir)) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::string path = std::string(dir) + "/prefs";
    {
        hl::RecordingLog log;
        auto store = hl::OpenFileStore(path, Hearthlight().prefsMagic, log);
        const auto keys = KeyViews();
        for (auto key : keys) store->SetInt(key, 0);
        store->Flush();
        double now = 0;
        for (auto _ : state) {
            for (auto key : keys) store->SetInt(key, 0);
            store->Tick(now += 1.0 / 60);
            benchmark::ClobberMemory();
        }
        state.SetItemsProcessed(state.iterations() * 100);
    }
    ::unlink(path.c_str());
    ::unlink((path + ".bak").c_str());
    ::rmdir(dir);
}
BENCHMARK(BM_FileStoreSet100AndTick);

// The rarer frame where every value changes (all flags flip): still no disk access.
void BM_StoreSet100Changing(benchmark::State& state) {
    auto store = hl::MakeMemoryStore();
    const auto keys = KeyViews();
    int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (auto key : keys) store->SetInt(key, value);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StoreSet100Changing);

}  // namespace
