/*
 * Merges the pending times into the shortest wait; a negative one means none, so -1, 2 and 0.5
 * give 0.5.
 */
#include "app/idle.h"

#include <algorithm>

namespace hl::app {

NextStep ChooseNextStep(const World& world, double storeSaveIn, double motionIn) {
    if (world.NeedsFrames() || motionIn == 0) return {true, 0};
    double wait = world.SecondsToNextCall();
    for (double other : {storeSaveIn, motionIn})
        if (other >= 0) wait = wait < 0 ? other : std::min(wait, other);
    return {false, wait};
}

}  // namespace hl::app
