#include "game/feedback/feedback_rules.h"

#include "game/navigation/move_manager.h"
#include "platform/core/component_lookup.h"

namespace feedback {
namespace {

constexpr std::string_view kMoveOperation = "MoveManager.";

// The open views whose lid or door is drawn in steps as they come into sight, from the
// closed look's pictures (assets/pictures/effects/steps/). Areas are the whole view.
const hl::Rect kWholeView{0, 0, 700, 600};

std::vector<hl::StepRow> Steps() {
    const std::string dir = "pictures/effects/steps/";
    return {
        {"View_CANDLEPASSOPEN", "", kWholeView, {dir + "candle_box_1.svg", dir + "candle_box_2.svg"}, 0.24f, 0},
        {"View_SOTONIDANUEOPEN", "", kWholeView, {dir + "upper_chest_1.svg", dir + "upper_chest_2.svg"}, 0.24f, 0},
        {"View_SOTONIDANSITAOPEN", "", kWholeView, {dir + "lower_chest_1.svg", dir + "lower_chest_2.svg"}, 0.24f, 0},
        {"View_SANTAPASSOPEN", "", kWholeView, {dir + "santa_box_1.svg", dir + "santa_box_2.svg"}, 0.24f, 0},
        {"View_PREZENTPASSOPEN", "", kWholeView, {dir + "present_box_1.svg", dir + "present_box_2.svg"}, 0.24f, 0},
        // The last door swings open as the ending's cover starts to fall, and stays open.
        {"ClearFadeOut", "View_TOBIRA2", kWholeView,
         {dir + "front_door_1.svg", dir + "front_door_2.svg", dir + "front_door_3.svg"}, 0.45f, 3.5f},
    };
}

std::vector<hl::GlanceRow> Glances() {
    return {
        // The candle box: its code is right, but the tin candle on it is not lit.
        {"MoveManager.AButton_Pass_Open7", "View_CANDLEPASS", {0, 262, 70, 90}, "pictures/effects/wick_smoke.svg"},
        // The tower box: its lamps are right, but the glass is not full.
        {"MoveManager.AButton_Pass_Open5", "View_TAWAPASS", {0, 222, 110, 110}, "pictures/effects/glint.svg"},
    };
}

std::vector<hl::TallyRow> Tallies() {
    return {
        {{"ButtonPassManager.AButton1_1", "ButtonPassManager.AButtonPass1_2"}, "LockButton1_Go"},
        {{"ButtonPassManager.ButtonPass2_1", "ButtonPassManager.ButtonPass2_2"}, "LockButton2_Go"},
        {{"ButtonPassManager.AButtonPass3_1", "ButtonPassManager.AButtonPass3_2", "ButtonPassManager.AButtonPass3_3"},
         "LockButton3_Go"},
        {{"ButtonPassManager.APush_Tika1_1", "ButtonPassManager.APush_Tika1_2", "ButtonPassManager.APush_Tika1_3"},
         "View_NIDANSITAPASS"},
    };
}

bool Refused(const hl::World& world, const std::string& operation) {
    if (!operation.starts_with(kMoveOperation)) return false;
    const auto* m = hl::FindComponent<MoveManager>(world);
    return m && OpeningWantsMore(*m, std::string_view(operation).substr(kMoveOperation.size()));
}

}  // namespace

hl::EffectRules HouseEffects() {
    hl::EffectRules r;
    for (int s = 1; s <= 10; ++s) r.slots.push_back("Item" + std::to_string(s) + "_Icon");
    r.emptySlot = "pictures/items/icon_empty.svg";
    r.board = "ViewBoard";
    r.steps = Steps();
    r.glances = Glances();
    r.tallies = Tallies();
    r.pip = "pictures/effects/press_pip.svg";
    r.nudgeSound = "sounds/nudge.ogg";
    r.rattleSound = "sounds/rattle.ogg";
    r.refused = &Refused;
    // Off while motion is reduced (the setting, --reduced-motion, the browser's preference).
    r.enabled = [](const hl::World& world) { return !world.ReducedMotion(); };
    return r;
}

}  // namespace feedback
