/*
 * Registers Reveal, which counts up so repeated taps stay distinguishable.
 */
#include "platform/core/tap_reveal.h"

namespace hl {

void TapReveal::Describe(TypeBuilder<TapReveal>& b) {
    b.Op("Reveal", [](TapReveal& r) { ++r.asked; });
}

}  // namespace hl
