#include "game/game_setup.h"

#include "ads/admob_reward.h"
#include "game/inventory/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/menu/store_link.h"
#include "game/navigation/move_manager.h"
#include "game/transitions/fades.h"
#include "game/transitions/ignore_touch.h"
#include "platform/core/component.h"
#include "platform/scene/scene_loader.h"

void RegisterGameComponents(hl::ComponentRegistry& registry) {
    registry.Add<MoveManager>();
    registry.Add<ItemManager>();
    registry.Add<ButtonPassManager>();
    registry.Add<AdmobReward>();
    registry.Add<fadein>();
    registry.Add<fadeout>();
    registry.Add<IgnoreTouch>();
    registry.Add<StoreLink>();
}

void AddGamePlacements(hl::SceneLoader& loader) { (void)loader; }
