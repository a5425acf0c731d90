#pragma once
// The tap reveal's control: a tap on it asks the drawing layer to glow, for a moment, on
// every control a tap can reach (play::ReachableControls). The glow is drawing only, so
// the component keeps no registered field: a snapshot never holds a reveal, and a world
// revealed and one not are the same state.
//
//   - name: RevealButton
//     tap: RevealButton.Reveal
//     components: {TapReveal: {}}
//
// The drawing layer reads `asked`: when it grew since the last frame, a reveal begins.
#include <cstdint>

#include "platform/core/component.h"

namespace hl {

class TapReveal : public Component {
public:
    static constexpr const char* kTypeName = "TapReveal";
    static void Describe(TypeBuilder<TapReveal>& b);

    /// Reveals asked for since the component was made; grows by one a tap. Not a field.
    uint64_t asked = 0;
};

}  // namespace hl
