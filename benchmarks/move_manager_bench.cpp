// MoveManager's frame tick: overlays, covers and its 29 progress writes, every frame.
// Budget: under 3x the same 29 writes into a plain std::unordered_map<std::string, int>
// (BM_HashMapSet29, the baseline of this run).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/game_module.h"
#include "game/navigation/move_keys.h"
#include "game/navigation/move_manager.h"
#include "platform/core/clock.h"
#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/store/pref_store.h"

namespace {

// A world holding MoveManager, ItemManager and the objects the tick moves or shows.
struct TickWorld {
    // Builds the scene by hand: the components come from the registry, their object fields are
    // linked here, and the world adopts the lot last.
    TickWorld() {
        Hearthlight().registerComponents(registry);
        world = std::make_unique<hl::World>(hl::Services{store.get(), &sound, nullptr, nullptr, &clock}, "/tmp");
        auto mover = std::make_shared<hl::GameObject>("MoveManager");
        mover->AddComponent(hl::MakeComponent(*registry.Find("MoveManager")));
        auto items = std::make_shared<hl::GameObject>("ItemManager");
        items->AddComponent(hl::MakeComponent(*registry.Find("ItemManager")));
        auto props = std::make_shared<hl::GameObject>("Props");
        m = mover->GetComponent<MoveManager>();
        m->conect2 = items.get();
        // Walks pointers to members, so each of the twelve fields gets an object of its own; a new
        // object field the tick uses must be added to this list.
        for (hl::ObjectRef MoveManager::*field :
             {&MoveManager::PMove_Go, &MoveManager::PIrori1_Go, &MoveManager::PIrori2_Go, &MoveManager::PIrori3_Go,
              &MoveManager::PYuki_Go, &MoveManager::LeftRightBack, &MoveManager::BGM, &MoveManager::No_Back,
              &MoveManager::KouryakuPageButton1_Go, &MoveManager::KouryakuPageButton2_Go, &MoveManager::Kouryaku_Go,
              &MoveManager::Candle_Go}) {
            auto object = std::make_shared<hl::GameObject>("Prop");
            props->AddChild(object);
            // The field is set from a raw pointer; props holds the owning reference once this pass
            // ends.
            m->*field = object.get();
        }
        // Must follow the loop, which gives Kouryaku_Go its object.
        m->Kouryaku_Go->image.emplace();
        m->wallNo = "DANRO";
        hl::SceneContents contents;
        contents.roots = {mover, items, props};
        world->Adopt(std::move(contents));
    }
    hl::ComponentRegistry registry;
    std::unique_ptr<hl::PrefStore> store = hl::MakeMemoryStore();
    hl::SilentSoundOutput sound;
    hl::FakeClock clock;
    // Declared after the store, sound and clock it points to, so it is destroyed before them.
    std::unique_ptr<hl::World> world;
    MoveManager* m = nullptr;
};

// Calls OnTick directly rather than running a world frame, so the rest of a frame stays out of the
// timing.
void BM_MoveManagerTick(benchmark::State& state) {
    TickWorld w;
    for (auto _ : state) {
        w.m->OnTick();
        benchmark::ClobberMemory();
    }
    // Counts writes, not ticks: 1,000 iterations report 29,000 items, comparable with the
    // baseline's rate.
    state.SetItemsProcessed(state.iterations() * 29);
}
BENCHMARK(BM_MoveManagerTick);

void BM_HashMapSet29(benchmark::State& state) {
    std::unordered_map<std::string, int> map;
    std::vector<std::string> keys;
    // Copied to std::string up front, so the timed loop builds no key strings.
    for (const auto& key : MoveKeys()) keys.emplace_back(key.key);
    // Inserts every key before timing; the loop then only overwrites existing entries.
    for (const auto& key : keys) map[key] = 0;
    for (auto _ : state) {
        for (const auto& key : keys) map[key] = 0;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 29);
}
BENCHMARK(BM_HashMapSet29);

}  // namespace
