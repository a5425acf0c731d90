#include "game/navigation/move_manager.h"

// The twelve lock openings: written by the locks work.
void DescribeOpenings(hl::TypeBuilder<MoveManager>&) {}
