#pragma once
// Plays the whole-game playthrough script up to one of its numbered steps, through the
// script runner on the play library, so a search can start from the store a player has
// at that step.
#include <string>

#include "platform/play/game.h"

namespace solver {

/// Runs `scriptPath` (its taps, waits and checks) from its start until the comment
/// "# STEP." that begins step `step`, then settles. Throws std::runtime_error with the
/// runner's "FILE:LINE: command: reason" when a command fails, and when the step is missing.
void PlayUntilStep(hl::play::Game& game, const std::string& scriptPath, int step);

}  // namespace solver
