/*
 * Lets a needed frame win over any wait, and otherwise merges two deadlines of which a negative
 * one means none: -1 and 2 give 2.
 */
#include "app/idle.h"

#include <algorithm>

namespace hl::app {

NextStep ChooseNextStep(const World& world, double storeSaveIn) {
    if (world.NeedsFrames()) return {true, 0};
    double wait = world.SecondsToNextCall();
    if (storeSaveIn >= 0) wait = wait < 0 ? storeSaveIn : std::min(wait, storeSaveIn);
    return {false, wait};
}

}  // namespace hl::app
