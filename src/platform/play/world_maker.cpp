/*
 * Creates a World, then a SceneLoader on that world's own picture and sound libraries, and makes
 * the loader the world's scene source.
 */
#include "platform/play/world_maker.h"

namespace hl::play {

MadeWorld MakeWorld(const Services& services, const std::string& assetRoot, const ComponentRegistry& registry,
                    const AddPlacements& addPlacements) {
    MadeWorld made;
    made.world = std::make_unique<World>(services, assetRoot);
    made.loader = std::make_unique<SceneLoader>(registry, made.world->Pictures(), made.world->Sounds(),
                                                assetRoot + "/scenes");
    // Calling an empty std::function would throw, so it is tested first.
    if (addPlacements) addPlacements(*made.loader);
    made.world->SetSceneSource(made.loader->Source());
    return made;
}

}  // namespace hl::play
