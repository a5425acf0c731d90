#pragma once
// The shipped game as the engine takes it (platform/play/game_module.h): its components,
// scene placements, start scene, fonts and names. The program, the browser build, the
// tests, the solver, the monkey and the benchmarks all start the game from here.
#include <string>
#include <vector>

#include "platform/play/game_module.h"

/// The shipped game.
const hl::play::GameModule& Hearthlight();

/// What the shipped game's own tables say against its scenes in `assetDir`, beyond the
/// scene files' rules (the names table: names_check.h; the hint table, where the assets
/// hold one: hint_check.h), one line per problem; `hearthlight --check` reports them once
/// the scenes themselves pass.
std::vector<std::string> HearthlightContentProblems(const std::string& assetDir);
