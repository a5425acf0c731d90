/*
 * Turns a step number into its script comment, 7 into "# 7.", and plays until there.
 */
#include "tools/solver/script_replay.h"

#include "platform/play/game_script.h"

namespace solver {

void PlayUntilStep(hl::play::Game& game, const std::string& scriptPath, int step) {
    hl::play::PlayScriptUntil(game, scriptPath, "# " + std::to_string(step) + ".");
}

}  // namespace solver
