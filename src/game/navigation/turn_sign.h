#pragma once
// The back control as a turn: where back leads to a sibling wall (a view whose back leads
// back here: the front and rear walls), the back control shows the turn-around arrow
// and its "Turn" tag, so a player reads it as "turn round", not "leave". What it shows
// follows the view alone, so it adds nothing to the game's state.
#include <string>

#include "platform/core/component.h"

/// On the back control: swaps its picture and shows its tag by the view shown.
class TurnSign : public hl::Component {
public:
    static constexpr const char* kTypeName = "TurnSign";
    static void Describe(hl::TypeBuilder<TurnSign>& b);
    void OnTick() override;

    /// Whether back from `view` turns to a sibling wall (back from there leads back).
    static bool TurnsAt(const std::string& view);

    hl::PictureRef Back_Sp = nullptr;  ///< the back control's own picture (scene data)
    hl::PictureRef Turn_Sp = nullptr;  ///< the turn-around arrow (scene data)
    hl::ObjectRef Tag_Go;              ///< the "Turn" tag, shown with the arrow (scene data)
    std::string firstWall;             ///< the view the game starts on, where a new player is nudged to turn
};

/// The back control when a new player should be shown it: on the first wall, showing the
/// turn; nullptr otherwise (and outside the game scene).
const hl::GameObject* TurnToFind(const hl::World& world);
