#include "game/navigation/move_manager.h"

// Handles, tree, book and the last door: written by the events work.
void DescribeSetPieces(hl::TypeBuilder<MoveManager>&) {}
