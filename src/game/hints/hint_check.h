#pragma once
// The shipped hint table against the game's scenes, for the program's --check: the table
// reads, and every view it names is on the board and every control it names is an object
// of the game scene that takes taps.
#include <string>
#include <vector>

#include "game/hints/hint_file.h"
#include "platform/core/world.h"

namespace hints {

/// What a table may name in `gameWorld`, a world showing the game scene: the views on the
/// board and the objects that take taps.
HintNames SceneNames(const hl::World& gameWorld);

/// The problems of the table at `path` (hint_file.h), one "file:line:column: problem"
/// each, checked against `gameWorld`, a world showing the game scene.
std::vector<std::string> CheckHintTable(const std::string& path, const hl::World& gameWorld);

}  // namespace hints
