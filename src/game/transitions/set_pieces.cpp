/*
 * Registers the set pieces' operations by calling each piece's own function.
 */
#include "game/transitions/set_pieces.h"

#include "game/navigation/move_manager.h"

void DescribeSetPieces(hl::TypeBuilder<MoveManager>& b) {
    DescribeHandles(b);
    DescribeTree(b);
    DescribeBook(b);
    DescribeLastDoor(b);
}
