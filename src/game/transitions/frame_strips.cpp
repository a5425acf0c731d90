#include "game/navigation/move_manager.h"

// The two frame strips: written by the navigation work.
void DescribeFrameStrips(hl::TypeBuilder<MoveManager>&) {}
