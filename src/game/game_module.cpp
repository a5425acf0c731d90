#include "game/feedback/feedback_rules.h"
#include "game/game_module.h"

#include <filesystem>

#include "ads/admob_banner.h"
#include "ads/admob_interstitial.h"
#include "ads/admob_reward.h"
#include "game/hints/hint_book.h"
#include "game/hints/hint_check.h"
#include "game/hints/hint_file.h"
#include "game/inventory/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/menu/hint_panel.h"
#include "game/menu/settings_panel.h"
#include "game/menu/store_link.h"
#include "game/names/control_names.h"
#include "game/names/names_check.h"
#include "game/navigation/move_manager.h"
#include "game/navigation/turn_sign.h"
#include "game/navigation/view_board.h"
#include "game/transitions/fades.h"
#include "game/transitions/ignore_touch.h"
#include "platform/core/back_key.h"
#include "platform/core/component.h"
#include "platform/core/motion.h"
#include "platform/core/tap_reveal.h"
#include "platform/play/game.h"
#include "platform/scene/scene_loader.h"
#include "progress/progress_keys.h"
#include "title/title_manager.h"

namespace {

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
    registry.Add<HintPanel>();
    registry.Add<SettingsPanel>();
    registry.Add<TurnSign>();
    registry.Add<hl::BackKey>();
    registry.Add<hl::Motion>();
    registry.Add<hl::TapReveal>();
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

// "festive" (Lobster) writes the titles and labels, "plain" the running text and
// "symbol" signs such as stars (both DejaVu Sans): from the game's assets/fonts, else where
// Debian's font packages install them.
hl::FontSet GameFonts() {
    return {.roles = {{"plain", {"DejaVuSans.ttf"}},
                      {"festive", {"lobster.otf", "Lobster-Regular.ttf", "Lobster.ttf"}},
                      {"symbol", {"DejaVuSans.ttf"}}},
            .systemDirs = {"/usr/share/fonts/opentype/lobster", "/usr/share/fonts/truetype/lobster",
                           "/usr/share/fonts/truetype/dejavu", "/usr/local/share/fonts"}};
}

}  // namespace

const hl::play::GameModule& Hearthlight() {
    static const hl::play::GameModule game{
        .name = "Hearthlight",            // saved progress lives in the folder of this name
        .prefsMagic = "hearthlight-prefs",  // every saved progress file begins with it
        .startScene = "TitleScene",
        .registerComponents = RegisterGameComponents,
        .addPlacements = AddGamePlacements,
        .fonts = GameFonts(),
        .reducedMotionSetting = std::string(progress::kReducedMotionSetting),
        .effects = feedback::HouseEffects,
        // Keys 1 to 9 and 0 select the slots, as a tap on the slot does.
        .numberKeys = {"Item1_Icon", "Item2_Icon", "Item3_Icon", "Item4_Icon", "Item5_Icon", "Item6_Icon",
                       "Item7_Icon", "Item8_Icon", "Item9_Icon", "Item10_Icon"},
        .controlNames = MakeControlNamer,
        .toFind = TurnToFind,
    };
    return game;
}

namespace {

// The hint table, where the assets hold one, against the game scene (game/hints/hint_check.h),
// with its words and the names it reads (game/hints/hint_book.h).
std::vector<std::string> HintProblems(const std::string& assetDir) {
    const std::string table = assetDir + "/" + std::string(hints::kHintTableFile);
    if (!std::filesystem::exists(table)) return {};
    try {
        hl::play::Game play({Hearthlight(), assetDir});
        if (!play.world().LoadSceneNow("GameScene")) return {"GameScene: does not open"};
        const hints::HintNames names = hints::SceneNames(play.world());
        std::vector<std::string> problems;
        hints::HintBook::Read(assetDir, ItemNames(play.world()), problems, &names);
        return problems;
    } catch (const std::exception& e) {
        return {e.what()};
    }
}

}  // namespace

std::vector<std::string> HearthlightContentProblems(const std::string& assetDir) {
    hl::ComponentRegistry registry;
    Hearthlight().registerComponents(registry);
    std::vector<std::string> problems = CheckNameTable(Hearthlight(), registry, assetDir);
    for (auto& p : HintProblems(assetDir)) problems.push_back(std::move(p));
    return problems;
}
