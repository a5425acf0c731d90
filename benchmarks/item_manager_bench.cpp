// ItemManager's frame tick: icons, erase overlays, items in place, state objects and the
// 71 store writes, every frame without change detection. Budget: under 5x the same 71
// writes into a plain std::unordered_map<std::string, int> (BM_HashMapSet71, this run's
// baseline).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/game_module.h"
#include "game/inventory/item_keys.h"
#include "game/inventory/item_manager.h"
#include "platform/core/browser.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/pref_store.h"

namespace {

/// A game scene reduced to what ItemManager's tick touches: every object field of the
/// component linked to an object of its own (icons and coin places with an image), and a
/// hidden MoveManager to read, which therefore neither starts nor ticks.
class TickScene {
public:
    TickScene() : store_(hl::MakeMemoryStore()) {
        Hearthlight().registerComponents(registry_);
        hl::Services services{store_.get(), &sound_, &browser_, &log_, &clock_};
        world_ = std::make_unique<hl::World>(services, "/nonexistent");

        hl::SceneContents scene;
        scene.name = "bench";
        auto mover = std::make_shared<hl::GameObject>("MoveManager");
        mover->AddComponent(hl::MakeComponent(*registry_.Find("MoveManager")));
        mover->SetActive(false);
        scene.roots.push_back(mover);

        auto holder = std::make_shared<hl::GameObject>("ItemManager");
        holder->hasSoundPlayer = true;
        auto component = hl::MakeComponent(*registry_.Find("ItemManager"));
        for (const hl::FieldInfo& f : component->Type().fields) {
            void* at = f.address(*component);
            if (f.kind == hl::FieldKind::Object) {
                *static_cast<hl::ObjectRef*>(at) = Add(scene, f.name);
            } else if (f.kind == hl::FieldKind::ObjectList) {
                auto& list = *static_cast<std::vector<hl::ObjectRef>*>(at);
                for (size_t i = 0; i < list.size(); ++i) list[i] = Add(scene, f.name + std::to_string(i));
            }
        }
        item = static_cast<ItemManager*>(component.get());
        holder->AddComponent(std::move(component));
        scene.roots.push_back(holder);
        world_->Adopt(std::move(scene));
        item->OnStart();
    }

    ItemManager* item = nullptr;

private:
    hl::GameObject* Add(hl::SceneContents& scene, const std::string& name) {
        auto object = std::make_shared<hl::GameObject>(name);
        object->image = hl::ImageElement{};
        scene.roots.push_back(object);
        return object.get();
    }

    hl::ComponentRegistry registry_;
    std::unique_ptr<hl::PrefStore> store_;
    hl::SilentSoundOutput sound_;
    hl::RecordingBrowser browser_;
    hl::RecordingLog log_;
    hl::FakeClock clock_;
    std::unique_ptr<hl::World> world_;
};

void BM_ItemManagerTick(benchmark::State& state) {
    TickScene scene;
    for (int n = 1; n <= 25; n += 3) scene.item->HaveItem(n) = 1;  // a game under way
    scene.item->key_In = scene.item->tama_In = scene.item->Kori_in = 1;
    for (auto _ : state) {
        scene.item->OnTick();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 71);
}
BENCHMARK(BM_ItemManagerTick);

void BM_HashMapSet71(benchmark::State& state) {
    std::vector<std::string> keys;
    for (const auto& k : ItemWriteKeys()) keys.emplace_back(k.key);
    std::unordered_map<std::string, int> map;
    for (const auto& key : keys) map[key] = 0;
    for (auto _ : state) {
        for (const auto& key : keys) map[key] = 0;
        benchmark::DoNotOptimize(map);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 71);
}
BENCHMARK(BM_HashMapSet71);

}  // namespace
