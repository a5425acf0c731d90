#include "game/feedback/feedback_rules.h"

#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "platform/core/component_lookup.h"

namespace feedback {
namespace {

constexpr std::string_view kMoveOperation = "MoveManager.";

// The open views whose lid, drawer or door is drawn in two steps as they come into sight
// (assets/pictures/effects/steps/STEPS_1.svg and STEPS_2.svg). Areas are the whole view.
struct Opening {
    const char* view;   // the open view, without "View_"
    const char* steps;  // the pictures' shared name
};
constexpr Opening kOpenings[] = {
    {"CANDLEPASSOPEN", "candle_box"},
    {"SOTONIDANUEOPEN", "upper_chest"},
    {"SOTONIDANSITAOPEN", "lower_chest"},
    {"SANTAPASSOPEN", "santa_box"},
    {"PREZENTPASSOPEN", "present_box"},
    {"NIDANSITAOPEN", "hall_drawer"},
    {"ORBPASSOPEN", "orb_box"},
    {"SOUTI3OPEN", "music_grille"},
    {"TAWAPASSOPEN", "tower_door"},
    {"BENTINEZIOPEN", "bench_plate"},
    {"BOOKOPEN", "book_cover"},
    {"CAKEOPEN", "cake_cover"},
    {"PREOPEN2", "music_sheet_box"},
    {"SUZIPASSOPEN", "number_box"},
    {"CAPPASSOPEN", "hat_box"},
    {"CAKEPASSOPEN", "cake_box"},
    {"RISUPASSOPEN", "squirrel_box"},
    {"HOUSEOPEN", "gingerbread_roof"},
    {"HOUSEOPEN2", "gingerbread_door"},
    {"PREOPEN", "crate"},
};

const hl::Rect kWholeView{0, 0, 700, 600};

// The views whose back leads to `view`: coming back from one, the box is already open.
std::vector<std::string> CloseUpsOf(std::string_view view) {
    std::vector<std::string> names;
    for (std::string_view v : AllViews())
        if (BackParent(v) == view) names.push_back("View_" + std::string(v));
    return names;
}

std::vector<hl::StepRow> Steps() {
    const std::string dir = "pictures/effects/steps/";
    std::vector<hl::StepRow> rows;
    for (const Opening& o : kOpenings) {
        const std::string stem = dir + o.steps;
        rows.push_back({std::string("View_") + o.view, "", kWholeView, {stem + "_1.svg", stem + "_2.svg"}, 0.24f, 0,
                        CloseUpsOf(o.view)});
    }
    // The last door swings open as the ending's cover starts to fall, and stays open.
    rows.push_back({"ClearFadeOut", "View_TOBIRA2", kWholeView,
                    {dir + "front_door_1.svg", dir + "front_door_2.svg", dir + "front_door_3.svg"}, 0.45f, 3.5f, {}});
    return rows;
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
