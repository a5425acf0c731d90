/*
 * Wires a World to a SceneLoader in the order they depend on each other: the world first, because
 * the loader uses its pictures and sounds, then the game's placements, then the scene source.
 */
#include "platform/play/world_maker.h"

#include "platform/ads/simulated_ads.h"

namespace hl::play {

MadeWorld MakeWorld(const Services& services, const std::string& assetRoot, const ComponentRegistry& registry,
                    const GameModule& game) {
    MadeWorld made;
    made.world = std::make_unique<World>(services, assetRoot);
    made.world->Pictures().SetFontRoles(game.fonts.Names());
    made.world->reducedMotionSetting = game.reducedMotionSetting;
    // A platform passed in the services is kept; this one only fills the gap.
    if (!services.ads) made.world->OwnAds(std::make_shared<ads::SimulatedAds>(ads::AdMode::Off));
    made.loader = std::make_unique<SceneLoader>(registry, made.world->Pictures(), made.world->Sounds(),
                                                assetRoot + "/scenes");
    if (game.addPlacements) game.addPlacements(*made.loader);
    made.world->SetSceneSource(made.loader->Source());
    return made;
}

}  // namespace hl::play
