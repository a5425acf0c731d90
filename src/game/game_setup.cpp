#include "game/game_setup.h"

#include "ads/admob_banner.h"
#include "ads/admob_interstitial.h"
#include "ads/admob_reward.h"
#include "game/inventory/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/menu/store_link.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "game/transitions/fades.h"
#include "game/transitions/ignore_touch.h"
#include "platform/core/back_key.h"
#include "platform/core/component.h"
#include "platform/scene/scene_loader.h"
#include "title/title_manager.h"

void RegisterGameComponents(hl::ComponentRegistry& registry) {
    registry.Add<MoveManager>();
    registry.Add<ItemManager>();
    registry.Add<ButtonPassManager>();
    registry.Add<AdmobReward>();
    registry.Add<AdMobBanner>();
    registry.Add<AdMobinterstitial>();
    registry.Add<TitleManager>();
    registry.Add<fadein>();
    registry.Add<fadeout>();
    registry.Add<IgnoreTouch>();
    registry.Add<StoreLink>();
    registry.Add<hl::BackKey>();
}

// `view: MAE` draws an object where the view lies on the board: moving the board to a
// view's position (x, y) brings the point (-x, -y) of the board to its origin. An include
// of `{view}` takes one file per view, in board order.
void AddGamePlacements(hl::SceneLoader& loader) {
    loader.AddPlacement(
        "view",
        [](std::string_view view) -> std::optional<hl::Vec2> {
            auto at = BoardPosition(view);
            if (!at) return std::nullopt;
            return hl::Vec2{-at->x, -at->y};
        },
        {AllViews().begin(), AllViews().end()});
}
