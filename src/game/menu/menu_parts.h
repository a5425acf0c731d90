#pragma once
// The menu area's parts, each registering its MoveManager operations.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/picture.h"

class MoveManager;

void DescribeWalkthrough(hl::TypeBuilder<MoveManager>& b);  // AAAAKouryaku_*, AAAAKouryakuPage1/2
void DescribeEnding(hl::TypeBuilder<MoveManager>& b);       // CLEAR_Display .. AAPush_Another

/// Scene start: a music switch left off (in an earlier game scene or run) starts off.
void RestoreMusicSetting(MoveManager& m);

/// The walkthrough's pages in use: KouryakuLarge_Sp with the large text size (when the
/// scene gives it), else Kouryaku_Sp. Never empty in a loaded scene.
const std::vector<hl::PictureRef>& WalkthroughPages(const MoveManager& m);
/// The index, in WalkthroughPages, of the page that holds walkthrough step `step` (its line
/// "N. ..."), read from the pages' own text; -1 when no page holds it. Open the walkthrough
/// there with `KouryakuPage_In = i` and ShowPicture(Kouryaku_Go, WalkthroughPages(m)[i]).
int WalkthroughPageOfStep(const MoveManager& m, int step);
