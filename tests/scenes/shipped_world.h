#pragma once
// A world on the repository's own assets and components, as the game runs it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_module.h"
#include "platform/core/clock.h"
#include "platform/core/layout.h"
#include "platform/play/controls.h"
#include "platform/play/world_maker.h"
#include "platform/scene/scene_loader.h"
#include "platform/store/pref_store.h"
#include "support/test_world.h"

namespace hl::test {

struct ShippedWorld {
    ShippedWorld() {
        Hearthlight().registerComponents(registry);
        Services s{store.get(), &sound, &browser, &log, &clock};
        auto made = play::MakeWorld(s, SourceDir() + "/assets", registry, Hearthlight());
        world = std::move(made.world);
        loader = std::move(made.loader);
        world->strictErrors = true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->RunFrame();
    }
    /// Taps the centre of a shown object through the hit test; false when it is covered.
    bool Tap(const std::string& name) {
        for (const auto& item : world->Layout()) {
            if (item.object->Name() != name) continue;
            Vec2 point;
            if (std::string why = play::AimAt(*world, *item.object, point); !why.empty()) {
                ADD_FAILURE() << "tap on " << name << ": " << why;
                return false;
            }
            world->QueueTap(point);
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

/// The views of the board's scene in drawing order, by identifier (the `View_ID` objects
/// under ViewBoard).
inline std::vector<std::string> ViewsInDrawingOrder(World& world) {
    std::vector<std::string> views;
    if (GameObject* board = world.Find("ViewBoard"))
        for (const auto& child : board->Children())
            if (child->Name().starts_with("View_")) views.push_back(child->Name().substr(5));
    return views;
}

/// The canvas rect of the first shown object of that name (empty when none is shown).
inline Rect ShownRect(World& world, const std::string& name) {
    for (const auto& item : world.Layout())
        if (item.object->Name() == name) return item.Visible();
    return {};
}

}  // namespace hl::test
