#include "game/game_setup.h"

#include "platform/core/component.h"
#include "platform/scene/scene_loader.h"

void RegisterGameComponents(hl::ComponentRegistry& registry) { (void)registry; }

void AddGamePlacements(hl::SceneLoader& loader) { (void)loader; }
