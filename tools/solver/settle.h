#pragma once
// Settling a game whose tree blinks for ever. Once the valves are solved the tree runs its
// pattern (TREE_1 .. TREE_6) as an endless chain of delayed calls, which no player waits
// out and nothing reads but the screen; so a world whose only pending calls are that
// chain counts as settled, and the chain's phase is put back to one fixed point.
#include "platform/play/game.h"

namespace solver {

/// True while anything is under way other than the tree's pattern.
bool Busy(hl::World& world);

/// Runs frames until the world is not Busy; false when `maxFrames` ran first.
bool SettleCalm(hl::play::Game& game, int maxFrames);

/// Puts a running tree pattern at the start of its dark pause: no lamp lit, the first
/// step due in 2.5 s. A tree that does not blink is left alone.
void ResetTreePhase(hl::World& world);

}  // namespace solver
