// The hint lookup the game makes when the hint panel opens, on the shipped table: a store
// the table knows, one it does not (the nearest sound row is looked for among all of
// them) and one too far from every row to get any; and the whole ladder the panel shows
// (the lookup, the words, the names and the views seen). Budget: under 1 ms each, against
// this run's baseline, BM_ReadProgress (reading the store's 100 progress keys, which every
// lookup does first). BM_ReadHintBook is the first opening's one-time read of the table,
// its words and the names table.
#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/game_module.h"
#include "game/hints/hint_book.h"
#include "game/hints/hint_check.h"
#include "game/hints/hint_file.h"
#include "game/hints/hint_table.h"
#include "game/hints/progress_part.h"
#include "game/names/names_check.h"
#include "platform/play/game.h"
#include "platform/store/pref_store.h"

namespace {

const hints::HintTable& Shipped() {
    static const hints::HintTable table = [] {
        hints::HintTable t;
        const auto problems = hints::ReadHintTable(std::string(HL_SOURCE_DIR) + "/assets/" + std::string(hints::kHintTableFile), t);
        if (!problems.empty()) throw std::runtime_error(problems.front());
        return t;
    }();
    return table;
}

// A store holding `progress` (ProgressOf), with the title's mark and a setting besides.
std::unique_ptr<hl::PrefStore> StoreOf(const std::string& progress) {
    auto store = hl::MakeMemoryStore();
    for (size_t k = 0; k < progress.size(); ++k) store->SetInt(hints::ProgressKeys()[k], progress[k] - '0');
    store->SetInt("KEY_DATE2", 1);
    store->SetInt("SETTING_MUSIC_OFF", 1);
    return store;
}

// A row in the middle of the table, changed in `flips` keys no row's store has set.
std::string Beside(int flips) {
    auto row = Shipped().Rows().begin();
    std::advance(row, static_cast<long>(Shipped().Rows().size() / 2));
    std::string progress = row->first;
    for (size_t k = progress.size(); flips > 0 && k-- > 0;) {
        bool unused = true;
        for (const auto& [p, hint] : Shipped().Rows()) unused &= p[k] == '0';
        if (unused) progress[k] = '1', --flips;
    }
    return progress;
}

void Lookup(benchmark::State& state, const std::string& progress, bool found) {
    const auto store = StoreOf(progress);
    if ((Shipped().Find(*store).milestone != nullptr) != found) state.SkipWithError("not the case meant");
    for (auto _ : state) benchmark::DoNotOptimize(Shipped().Find(*store));
}

void BM_FindKnownStore(benchmark::State& state) { Lookup(state, Shipped().Rows().begin()->first, true); }
BENCHMARK(BM_FindKnownStore)->Unit(benchmark::kMicrosecond);

void BM_FindNearestStore(benchmark::State& state) { Lookup(state, Beside(1), true); }
BENCHMARK(BM_FindNearestStore)->Unit(benchmark::kMicrosecond);

void BM_FindNoStoreNear(benchmark::State& state) { Lookup(state, Beside(3), false); }
BENCHMARK(BM_FindNoStoreNear)->Unit(benchmark::kMicrosecond);

std::string Assets() { return std::string(HL_SOURCE_DIR) + "/assets"; }

std::shared_ptr<const hints::HintBook> ReadBook() {
    static hl::play::Game game({Hearthlight(), Assets()});
    static const bool inGame = game.world().LoadSceneNow("GameScene");
    static const hints::HintNames names = hints::SceneNames(game.world());
    std::vector<std::string> problems;
    auto book = hints::HintBook::Read(Assets(), ItemNames(game.world()), problems, &names);
    if (!inGame || !problems.empty()) throw std::runtime_error(inGame ? problems.front() : "no game scene");
    return book;
}

void BM_LadderForStore(benchmark::State& state) {
    static const auto book = ReadBook();
    const auto store = StoreOf(Shipped().Rows().begin()->first);
    for (auto _ : state) benchmark::DoNotOptimize(book->LadderFor(*store));
}
BENCHMARK(BM_LadderForStore)->Unit(benchmark::kMicrosecond);

void BM_ReadHintBook(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ReadBook());
}
BENCHMARK(BM_ReadHintBook)->Unit(benchmark::kMillisecond);

void BM_ReadProgress(benchmark::State& state) {
    const auto store = StoreOf(Shipped().Rows().begin()->first);
    for (auto _ : state) benchmark::DoNotOptimize(hints::ProgressOf(*store));
}
BENCHMARK(BM_ReadProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
