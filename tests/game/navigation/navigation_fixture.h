#pragma once
// A game scene with the four managers; the strip holders, the door and the walkthrough
// page carry image elements so the pictures they show can be read.
#include <string>
#include <string_view>
#include <vector>

#include "game/navigation/move_manager.h"
#include "game/navigation/view_board.h"
#include "support/test_world.h"

namespace hl::test {

/// The managers and the image holders; `extra` adds objects (YAML list items).
inline std::string NavigationScene(const std::string& moveFields = "", const std::string& extra = "") {
    return R"(
objects:
  - name: MoveManager
    sound_player: true
    components:
      MoveManager: {Fade_Go: FadeHolder, Fade2_Go: Fade2Holder, DoorMove_Go: Door, Kouryaku_Go: Page)" +
           moveFields + R"(}
  - name: ItemManager
    components: {ItemManager: {}}
  - name: ButtonPassManager
    components: {ButtonPassManager: {}}
  - name: AdmobReward
    components: {AdmobReward: {}}
  - {name: FadeHolder, position: [3000, 3000], image: {color: "#00000000"}}
  - {name: Fade2Holder, position: [3000, 3000], image: {color: "#00000000"}}
  - {name: Door, position: [3000, 3000], image: {color: "#553311"}}
  - {name: Page, position: [3000, 3000], image: {color: "#ffffff"}}
)" + extra;
}

inline MoveManager& Mover(TestWorld& t) { return t.Get<MoveManager>("MoveManager"); }

/// Where the board stands when `view` shows.
inline Vec3 BoardFor(std::string_view view) {
    auto at = BoardPosition(view);
    return at ? Vec3{at->x, at->y, 0} : Vec3{};
}

inline Vec3 BoardNow(TestWorld& t) { return Mover(t).move->LocalPosition(); }

/// Writes the view and moves the board there, as the game does.
inline void GoTo(TestWorld& t, std::string_view view) {
    Mover(t).wallNo = view;
    Mover(t).Display();
}

/// Applies "Component.field=value" assignments.
inline void Assign(TestWorld& t, const std::vector<std::string>& assignments) {
    for (const std::string& a : assignments) {
        auto eq = a.find('=');
        t.SetField(a.substr(0, eq), a.substr(eq + 1));
    }
}

/// Checks "Component.field=value" expectations.
inline void ExpectFields(TestWorld& t, const std::vector<std::string>& expectations) {
    for (const std::string& a : expectations) {
        auto eq = a.find('=');
        EXPECT_EQ(t.Field(a.substr(0, eq)), a.substr(eq + 1)) << a;
    }
}

}  // namespace hl::test
