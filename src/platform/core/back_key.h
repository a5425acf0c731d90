#pragma once
// Escape and the Android back key. They close the topmost thing that can be closed: an
// overlay's (an ad's close control), else the topmost shown control among those a
// scene lists in a BackKey component (a page's close, a panel's "no"), else they tap
// the scene's back control. A key press acts only as a finger could (platform/core/reach.h),
// so nothing hidden, off screen or covered is ever tapped.
#include <vector>

#include "platform/core/component.h"

namespace hl {

class World;

/// The close controls of a scene's panels, for the back key. Which lies on top is read
/// from the drawing order, so the list's order does not matter.
class BackKey : public Component {
public:
    static constexpr const char* kTypeName = "BackKey";
    static void Describe(TypeBuilder<BackKey>& b);

    std::vector<ObjectRef> closes;  ///< each closes what it lies on when tapped
};

/// One press of the back key: acts at the start of the next frame, as a tap does.
void PressBackKey(World& world);

}  // namespace hl
