#include "game/hints/hint_check.h"

#include "game/navigation/view_board.h"
#include "platform/core/reach.h"

namespace hints {

HintNames SceneNames(const hl::World& gameWorld) {
    HintNames names;
    names.view = [](std::string_view view) { return BoardPosition(view).has_value(); };
    // A control's id is its object's path, "#2" and on for a second object of one path.
    names.control = [&gameWorld](std::string_view id) {
        const hl::GameObject* o = gameWorld.FindPath(id.substr(0, id.find('#')));
        return o && hl::TakesTaps(*o);
    };
    return names;
}

std::vector<std::string> CheckHintTable(const std::string& path, const hl::World& gameWorld) {
    HintNames names = SceneNames(gameWorld);
    HintTable table;
    return ReadHintTable(path, table, &names);
}

}  // namespace hints
