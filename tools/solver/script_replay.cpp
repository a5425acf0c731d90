/*
 * Cuts a playthrough script just before the line that opens the wanted step, runs that first part
 * on the given game and returns only once the game is calm.
 */
#include "tools/solver/script_replay.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/play/game_script.h"

namespace solver {

void PlayUntilStep(hl::play::Game& game, const std::string& scriptPath, int step) {
    std::ifstream in(scriptPath);
    if (!in) throw std::runtime_error(scriptPath + ": cannot be read");
    // The closing dot keeps step 3 from matching "# 30.".
    const std::string mark = "# " + std::to_string(step) + ".";
    std::string prefix, line;
    bool found = false;
    while (!found && std::getline(in, line)) {
        found = line.rfind(mark, 0) == 0;
        // Every line before the mark is kept, comments too, so line numbers in runner errors match
        // the file.
        if (!found) prefix += line + "\n";
    }
    if (!found) throw std::runtime_error(scriptPath + ": no step " + std::to_string(step));
    hl::play::GameScriptHost host(game);
    hl::play::ScriptResult result = hl::play::RunScript(prefix, scriptPath, host);
    if (!result.ok) throw std::runtime_error(result.message);
    if (!game.Settle(60 * 60).calm) throw std::runtime_error(scriptPath + ": the game has not settled at step " + std::to_string(step));
}

}  // namespace solver
