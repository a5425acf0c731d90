#pragma once
// The main loop's choice when no input is waiting: run a frame (something time-driven is
// under way) or sleep until input, the next delayed call, or the store's save (whose
// wait and gap the store keeps).
#include "platform/core/world.h"

namespace hl::app {

struct NextStep {
    bool runFrame = false;
    double waitSeconds = -1;  ///< when not running a frame: how long to wait; -1 until input
};

/// `storeSaveIn`: seconds until the store's pending save is due, -1 when none is.
NextStep ChooseNextStep(const World& world, double storeSaveIn);

}  // namespace hl::app
