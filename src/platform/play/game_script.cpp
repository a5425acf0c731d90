/*
 * Plays script commands on a Game and hands over only the sounds and log lines recorded since the
 * last request.
 */
#include "platform/play/game_script.h"

#include <stdexcept>

namespace hl::play {
namespace {

// With 5 entries and `taken` at 3, returns the last two and sets `taken` to 5; the min keeps the
// start inside a list that has become shorter.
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

}  // namespace hl::play
