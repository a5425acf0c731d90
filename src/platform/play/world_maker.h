#pragma once
// Building a world on the scene files: the one place that wires a World to a SceneLoader,
// for the program's session, the play library and the tests.
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/world.h"
#include "platform/play/game_module.h"
#include "platform/scene/scene_loader.h"

namespace hl::play {

/// A world and the loader that reads its scenes. The loader goes first when this ends.
struct MadeWorld {
    std::unique_ptr<World> world;
    std::unique_ptr<SceneLoader> loader;
};

/// A world on `services` whose scenes come from `assetRoot`/scenes, built from the types
/// of `registry` (which must outlive it) with `game`'s placements and font roles. Without
/// an ad platform in `services` the world owns one that never serves an ad. No scene is
/// loaded yet.
MadeWorld MakeWorld(const Services& services, const std::string& assetRoot, const ComponentRegistry& registry,
                    const GameModule& game);

}  // namespace hl::play
