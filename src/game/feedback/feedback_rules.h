#pragma once
// The game's drawn answers to actions (platform/core/effect_watch.h): which slots a picked
// item flies to, which views open in steps, what a refused opening glances at, which
// panels count their presses, and the one switch that turns them all off (World::ReducedMotion).
#include "platform/core/effect_watch.h"

namespace feedback {

/// The shipped game's effect rules.
hl::EffectRules HouseEffects();

}  // namespace feedback
