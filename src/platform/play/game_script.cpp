/*
 * Lets a script drive a Game: the host passes frames and restarts on to it and hands out its
 * recordings in slices, each entry once. A playthrough can also be played up to a marked line, by
 * cutting its text there.
 */
#include "platform/play/game_script.h"

#include <fstream>
#include <stdexcept>

namespace hl::play {
namespace {

// With 5 entries recorded and 3 taken, this gives the last two and sets `taken` to 5.
std::vector<std::string> Since(const std::vector<std::string>& all, size_t& taken) {
    std::vector<std::string> out(all.begin() + static_cast<long>(std::min(taken, all.size())), all.end());
    taken = all.size();
    return out;
}

}  // namespace

bool GameScriptHost::Shot(const std::string& path, std::string& error) {
    error = "cannot write " + path + ": a play run draws nothing";
    return false;
}

bool GameScriptHost::Restart(std::string& error) {
    try {
        game_.Restart();
        return true;
    } catch (const std::runtime_error& e) {
        error = e.what();
        return false;
    }
}

std::vector<std::string> GameScriptHost::TakeSounds() { return Since(game_.Sound().played, soundsTaken_); }

std::vector<std::string> GameScriptHost::TakeLogLines() { return Since(game_.Log().lines, linesTaken_); }

void PlayScriptUntil(Game& game, const std::string& path, const std::string& mark) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::string prefix, line;
    bool found = false;
    while (!found && std::getline(in, line)) {
        // Compares the raw line from its first column, so a comment line can be the mark; the
        // marked line itself is not played.
        found = line.rfind(mark, 0) == 0;
        if (!found) prefix += line + "\n";
    }
    if (!found) throw std::runtime_error(path + ": no line begins with \"" + mark + "\"");
    GameScriptHost host(game);
    ScriptResult result = RunScript(prefix, path, host);
    if (!result.ok) throw std::runtime_error(result.message);
    // 3600 frames, one minute of game time.
    if (!game.Settle(60 * 60).calm) throw std::runtime_error(path + ": the game has not settled at \"" + mark + "\"");
}

}  // namespace hl::play
