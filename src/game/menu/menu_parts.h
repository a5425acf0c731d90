#pragma once
// The menu area's parts, each registering its MoveManager operations.
#include "platform/core/component.h"

class MoveManager;

void DescribeWalkthrough(hl::TypeBuilder<MoveManager>& b);  // AAAAKouryaku_*, AAAAKouryakuPage1/2
void DescribeEnding(hl::TypeBuilder<MoveManager>& b);       // CLEAR_Display .. AAPush_Another

/// Scene start: a music switch left off (in an earlier game scene or run) starts off.
void RestoreMusicSetting(MoveManager& m);
