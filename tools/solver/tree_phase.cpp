#include "tools/solver/tree_phase.h"

#include <algorithm>

#include "game/navigation/move_manager.h"

namespace solver {

namespace {
constexpr double kDarkPause = 2.5;  // the pattern's last step, before it starts again
}  // namespace

void ResetTreePhase(hl::World& world) {
    std::vector<hl::Scheduler::PendingCall> calls = world.Calls().PendingCalls();
    // The only ambient calls of the game are the tree's steps.
    auto step = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.ambient; });
    if (step == calls.end()) return;
    auto c = step->target.lock();
    auto* m = dynamic_cast<MoveManager*>(c.get());
    if (!m || m->Tree_Sp.empty() || !m->Tree_Go || !m->Tree_Go->image) return;
    int first = c->Type().FindOperation("TREE_1");
    if (first < 0) return;
    m->Tree_Go->image->picture = m->Tree_Sp[0];
    step->operation = first;
    step->due = world.Now() + kDarkPause;
    world.Calls().ReplaceCalls(calls);
}

}  // namespace solver
