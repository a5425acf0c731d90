#include "game/game_setup.h"

#include "ads/admob_reward.h"
#include "game/inventory/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "platform/core/component.h"
#include "platform/scene/scene_loader.h"

void RegisterGameComponents(hl::ComponentRegistry& registry) {
    registry.Add<MoveManager>();
    registry.Add<ItemManager>();
    registry.Add<ButtonPassManager>();
    registry.Add<AdmobReward>();
}

void AddGamePlacements(hl::SceneLoader& loader) { (void)loader; }
