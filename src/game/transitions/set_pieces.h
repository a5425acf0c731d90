#pragma once
// The four set pieces of the game scene, each registering its MoveManager operations.
#include "platform/core/component.h"

class MoveManager;

void DescribeHandles(hl::TypeBuilder<MoveManager>& b);   // AAAHandle_1, AAAHandle_2, TREE_0, TREE_02
void DescribeTree(hl::TypeBuilder<MoveManager>& b);      // TREE_1 to TREE_6
void DescribeBook(hl::TypeBuilder<MoveManager>& b);      // AAPush_Book1_1, AAPush_Book1_2
void DescribeLastDoor(hl::TypeBuilder<MoveManager>& b);  // AApushButton_Door
