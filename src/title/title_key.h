#pragma once
// The preference key TitleManager mirrors: whether a game is stored.
#include "progress/progress_keys.h"

class TitleManager;

/// "KEY_DATE2", mirroring `Date2`: 1 from a new game's start on.
extern const progress::MirroredKey<TitleManager> kTitleKey;
