#include "game/navigation/turn_sign.h"

#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "platform/core/component_lookup.h"

void TurnSign::Describe(hl::TypeBuilder<TurnSign>& b) {
    b.Field("Back_Sp", &TurnSign::Back_Sp).Required();
    b.Field("Turn_Sp", &TurnSign::Turn_Sp).Required();
    b.Field("Tag_Go", &TurnSign::Tag_Go).Required();
    b.Field("firstWall", &TurnSign::firstWall).Required();
    b.Finds<MoveManager>();
}

namespace {

/// How far the tag stands beside the back control's centre, towards the screen's middle.
constexpr float kTagOffset = 92;

// The object's centre across the canvas, from the positions and scales above it.
float CanvasX(const hl::GameObject& o) {
    float x = o.LocalPosition().x;
    for (const hl::GameObject* p = o.Parent(); p; p = p->Parent()) x = p->LocalPosition().x + p->scale * x;
    return x;
}

}  // namespace

bool TurnSign::TurnsAt(const std::string& view) {
    auto parent = BackParent(view);
    if (!parent) return false;
    auto back = BackParent(*parent);
    return back && *back == view;
}

void TurnSign::OnTick() {
    const bool turn = TurnsAt(hl::FindComponent<MoveManager>(world())->wallNo);
    if (gameObject().image) gameObject().image->picture = turn ? Turn_Sp : Back_Sp;
    Tag_Go->SetActive(turn);
    // The tag reads beside the arrow on the side with room, wherever the layout puts back.
    Tag_Go->SetLocalPosition({CanvasX(gameObject()) > 0 ? -kTagOffset : kTagOffset, 0, 0});
}

const hl::GameObject* TurnToFind(const hl::World& world) {
    const TurnSign* sign = hl::FindComponent<TurnSign>(world);
    const MoveManager* move = hl::FindComponent<MoveManager>(world);
    if (!sign || !move || move->wallNo != sign->firstWall || !TurnSign::TurnsAt(move->wallNo)) return nullptr;
    return &sign->gameObject();
}
