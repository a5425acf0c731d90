#include "app/idle.h"

#include <algorithm>

namespace hl::app {

NextStep ChooseNextStep(const World& world, bool storeHasUnsavedChanges) {
    if (world.NeedsFrames()) return {true, 0};
    double wait = world.SecondsToNextCall();
    if (storeHasUnsavedChanges) wait = wait < 0 ? kIdleSaveSeconds : std::min(wait, kIdleSaveSeconds);
    return {false, wait};
}

}  // namespace hl::app
