#pragma once
// Scripts (script.h) played on the play library's Game: its frames, its restarts, its
// recorded sounds and log lines. Nothing is drawn here, so `shot` is refused.
#include "platform/play/game.h"
#include "platform/play/script.h"

namespace hl::play {

class GameScriptHost : public ScriptHost {
public:
    explicit GameScriptHost(Game& game) : game_(game) {}
    World& CurrentWorld() override { return game_.world(); }
    void Frame() override { game_.Frames(1); }
    bool Shot(const std::string& path, std::string& error) override;
    bool Restart(std::string& error) override;
    std::vector<std::string> TakeSounds() override;
    std::vector<std::string> TakeLogLines() override;

private:
    Game& game_;
    size_t soundsTaken_ = 0, linesTaken_ = 0;
};

/// Runs the script at `path` from its start up to the first line that begins with `mark`
/// (the whole-game playthrough's "# 120." begins its step 120), then settles. Throws
/// std::runtime_error with the runner's "FILE:LINE: command: reason" when a command fails,
/// and when no line begins with `mark`.
void PlayScriptUntil(Game& game, const std::string& path, const std::string& mark);

}  // namespace hl::play
