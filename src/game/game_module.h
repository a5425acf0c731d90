#pragma once
// The shipped game as the engine takes it (platform/play/game_module.h): its components,
// scene placements, start scene, fonts and names. The program, the browser build, the
// tests, the solver, the monkey and the benchmarks all start the game from here.
#include "platform/play/game_module.h"

/// The shipped game.
const hl::play::GameModule& Hearthlight();
