#include "tools/solver/abstractions.h"

#include "tools/solver/selection.h"
#include "tools/solver/tree_phase.h"

namespace solver {

Abstractions::Abstractions(hl::World& world) : locks_(world), unseen_(world), places_(world) {}

std::vector<int> Abstractions::Apply(hl::World& world, const LockState& locks) const {
    locks.Reset(world);
    unseen_.Reset(world);
    places_.Reset(world);
    ResetTreePhase(world);
    // Last: the set places decide which slots can be selected.
    std::vector<int> slots = SelectableSlots(world);
    if (!slots.empty()) Select(world, slots.front());
    return slots;
}

}  // namespace solver
