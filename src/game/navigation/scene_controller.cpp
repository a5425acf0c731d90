#include "game/navigation/move_manager.h"

// Scene start, frame tick, All and Display: written by the navigation work.
void MoveManager::OnStart() {}
void MoveManager::OnTick() {}
void MoveManager::Display() {}
void MoveManager::All() {}
void DescribeNavigation(hl::TypeBuilder<MoveManager>&) {}
