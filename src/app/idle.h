#pragma once
// The main loop's choice when no input is waiting: run a frame (something time-driven is
// under way) or sleep until input, the next delayed call, or the store's save.
#include "platform/core/world.h"

namespace hl::app {

struct NextStep {
    bool runFrame = false;
    double waitSeconds = -1;  ///< when not running a frame: how long to wait; -1 until input
};

/// Seconds a changed store waits, while idle, before it is written.
inline constexpr double kIdleSaveSeconds = 0.5;

NextStep ChooseNextStep(const World& world, bool storeHasUnsavedChanges);

}  // namespace hl::app
