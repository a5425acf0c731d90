#pragma once
// A world on the repository's own assets and components, as the game runs it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/game_setup.h"
#include "platform/core/clock.h"
#include "platform/core/layout.h"
#include "platform/scene/scene_loader.h"
#include "platform/store/pref_store.h"
#include "support/test_world.h"

namespace hl::test {

struct ShippedWorld {
    ShippedWorld() {
        RegisterGameComponents(registry);
        Services s{store.get(), &sound, &browser, &log, &clock};
        world = std::make_unique<World>(s, SourceDir() + "/assets");
        world->strictErrors = true;
        loader = std::make_unique<SceneLoader>(registry, world->Pictures(), world->Sounds(), SourceDir() + "/assets/scenes");
        AddGamePlacements(*loader);
        world->SetSceneSource(loader->Source());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->RunFrame();
    }
    /// Taps the centre of a shown object through the hit test; false when it is covered.
    bool Tap(const std::string& name) {
        for (const auto& item : world->Layout()) {
            if (item.object->Name() != name) continue;
            Rect r = item.Visible();
            auto hit = world->HitTest({r.cx, r.cy});
            if (hit.object != item.object) {
                ADD_FAILURE() << "tap on " << name << " taken by " << (hit.object ? hit.object->Name() : "nothing");
                return false;
            }
            world->QueueTap({r.cx, r.cy});
            world->RunFrame();
            return true;
        }
        return false;
    }
    ComponentRegistry registry;
    std::unique_ptr<PrefStore> store = MakeMemoryStore();
    RecordingSoundOutput sound;
    RecordingBrowser browser;
    RecordingLog log;
    FakeClock clock;
    std::unique_ptr<World> world;
    std::unique_ptr<SceneLoader> loader;
};

/// The canvas rect of the first shown object of that name (empty when none is shown).
inline Rect ShownRect(World& world, const std::string& name) {
    for (const auto& item : world.Layout())
        if (item.object->Name() == name) return item.Visible();
    return {};
}

}  // namespace hl::test
