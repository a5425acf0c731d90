#pragma once
// The main loop's choice when no input is waiting: run a frame (something time-driven is
// under way, or ambient motion on screen takes its next step) or sleep until input, the
// next delayed call, the next motion step, or the store's save (whose wait and gap the
// store keeps). Motion never makes the world busy: it only wakes the loop at its steps.
#include "platform/core/world.h"

namespace hl::app {

struct NextStep {
    bool runFrame = false;
    double waitSeconds = -1;  ///< when not running a frame: how long to wait; -1 until input
};

/// `storeSaveIn`: seconds until the store's pending save is due, -1 when none is;
/// `motionIn`: seconds until the motion on screen takes its next step (0: due now), -1
/// when nothing on screen moves.
NextStep ChooseNextStep(const World& world, double storeSaveIn, double motionIn = -1);

}  // namespace hl::app
