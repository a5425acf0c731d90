#pragma once
// The abstractions applied to a settled world: the state no result can depend on put back
// to a new game's (lock_state.h, unseen_state.h, session_places.h, tree_phase.h) and the
// selection to the lowest of the slots it moves among (selection.h). Why each is sound is
// written down in docs/solver.md.
#include <vector>

#include "platform/core/world.h"
#include "tools/solver/lock_state.h"
#include "tools/solver/session_places.h"
#include "tools/solver/unseen_state.h"

namespace solver {

class Abstractions {
public:
    /// Records the new game's values (the world a new game or a continued one, on GameScene).
    explicit Abstractions(hl::World& world);

    /// Applies every abstraction to `world`; returns the slots the selection moves among.
    std::vector<int> Apply(hl::World& world) const { return Apply(world, locks_); }
    /// The same with the locks' new-game state taken from `locks` (another world's).
    std::vector<int> Apply(hl::World& world, const LockState& locks) const;

    /// The locks as the new game had them.
    const LockState& Locks() const { return locks_; }

private:
    LockState locks_;
    UnseenState unseen_;
    SessionPlaces places_;
};

}  // namespace solver
