#pragma once
// The tree's pattern put at one point. Once the valves are solved the tree blinks for
// ever through a chain of ambient delayed calls (TREE_1 .. TREE_6) that nothing reads but
// the screen, so where the pattern stands tells no two states apart for a player.
#include "platform/core/world.h"

namespace solver {

/// Puts a running tree pattern at the start of its dark pause: no lamp lit, the first
/// step due in 2.5 s. A tree that does not blink is left alone.
void ResetTreePhase(hl::World& world);

}  // namespace solver
