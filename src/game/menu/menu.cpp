#include "game/navigation/move_manager.h"

// Menu, music switch, walkthrough and ending: written by the menu work.
void DescribeMenu(hl::TypeBuilder<MoveManager>&) {}
