#pragma once
// Plays the whole-game playthrough script up to one of its numbered steps on the play
// library, so a search can start from the store a player has at that step.
#include <string>

#include "platform/play/game.h"

namespace solver {

/// Plays the taps of `scriptPath` (`tap @Type.Operation`, `tap X Y`, `key back`,
/// `restart`; each tap settled, so waits and checks are left out) from the start of the
/// script until the comment "# STEP." that begins step `step`. Throws std::runtime_error
/// naming the file and line of a tap that finds no control, and when the step is missing.
void PlayUntilStep(hl::play::Game& game, const std::string& scriptPath, int step);

}  // namespace solver
