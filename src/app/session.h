#pragma once
// One run of the game on its services: a world with the game's components, the scene
// files, and restart (the player closing and reopening the app on the same store).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/play/game_module.h"
#include "platform/scene/scene_loader.h"

namespace hl::app {

class Session {
public:
    /// A run of `game` (which must outlive it) from `assetDir`, opening `startScene`.
    Session(Services services, const play::GameModule& game, std::string assetDir, std::string startScene);
    ~Session();

    /// Makes a new world and loads the start scene; false (logged) when it cannot load.
    bool Start();
    /// Flushes the store, destroys the world and starts again.
    bool Restart();

    World& world() { return *world_; }
    const std::string& StartScene() const { return startScene_; }
    SceneLoader& Loader() { return *loader_; }

    /// Runs just before a world is destroyed (drop what refers to its pictures).
    std::function<void()> beforeWorldEnds;
    /// Runs on every new world before its scene loads (add overlays here).
    std::function<void(World&)> onWorldMade;

private:
    void EndWorld();
    Services services_;
    const play::GameModule& game_;
    std::string assetDir_, startScene_;
    ComponentRegistry registry_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneLoader> loader_;
};

/// Registers every component the program knows: `game`'s and the demo's.
void RegisterAllComponents(const play::GameModule& game, ComponentRegistry& registry);

/// The scene to start with: `wanted` when given, else `game`'s start scene, else "Demo".
/// Empty, with `error` naming what was looked for, when the asset folder has no such file.
std::string ChooseStartScene(const play::GameModule& game, const std::string& assetDir, const std::string& wanted,
                             std::string& error);

}  // namespace hl::app
