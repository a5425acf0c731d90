#pragma once
// The pieces of MoveManager's navigation, each registering its operations from its own file.
#include <string_view>

#include "platform/core/component.h"

class MoveManager;

void DescribeBack(hl::TypeBuilder<MoveManager>& b);         // PushButtonBack, PushButtonRight, PushButtonLeft
void DescribeHotspots(hl::TypeBuilder<MoveManager>& b);     // the close-up hotspots
void DescribeDoorPassage(hl::TypeBuilder<MoveManager>& b);  // AButton_Move, MOVE_1 to MOVE_5

/// Writes `view` into `wallNo` and moves the board there.
void ShowView(MoveManager& m, std::string_view view);
