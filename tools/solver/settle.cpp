/*
 * Tells whether a world is still moving by asking it with the tree's steps taken out of its
 * pending calls. SettleCalm runs frames on that answer, while ResetTreePhase moves one waiting
 * step back to the pattern's start. Both kinds of edit work on a copy of the call list, so the
 * scheduler changes only when ReplaceCalls gets the list.
 */
#include "tools/solver/settle.h"

#include <algorithm>
#include <string_view>

#include "game/navigation/move_manager.h"

namespace solver {
namespace {

using Call = hl::Scheduler::PendingCall;

constexpr double kDarkPause = 2.5;  // the pattern's last step, before it starts again

bool IsTreeStep(const Call& call) {
    auto c = call.target.lock();
    // A call whose target is gone is not a tree step, and a negative operation must stop here
    // because it would index the operations table below.
    if (!c || c->Type().name != MoveManager::kTypeName || call.operation < 0) return false;
    std::string_view name = c->Type().operations[static_cast<size_t>(call.operation)].name;
    // The pattern's own steps; TREE_0 and TREE_02, which start it, are not part of it.
    static constexpr std::string_view kSteps[] = {"TREE_1", "TREE_2", "TREE_3", "TREE_4", "TREE_5", "TREE_6"};
    return std::find(std::begin(kSteps), std::end(kSteps), name) != std::end(kSteps);
}

}  // namespace

bool Busy(hl::World& world) {
    std::vector<Call> calls = world.Calls().PendingCalls();
    auto tree = std::count_if(calls.begin(), calls.end(), IsTreeStep);
    if (tree == 0) return world.NeedsFrames();
    std::vector<Call> others;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(others), [](const Call& c) { return !IsTreeStep(c); });
    world.Calls().ReplaceCalls(others);
    bool busy = world.NeedsFrames();
    // The full list has to go back before returning, or asking the question would itself stop the
    // tree.
    world.Calls().ReplaceCalls(calls);
    return busy;
}

bool SettleCalm(hl::play::Game& game, int maxFrames) {
    for (int frames = 0; Busy(game.world()); ++frames) {
        // Tested only while Busy, so a calm world passes even with maxFrames 0.
        if (frames >= maxFrames) return false;
        game.Frames(1);
    }
    return true;
}

void ResetTreePhase(hl::World& world) {
    std::vector<Call> calls = world.Calls().PendingCalls();
    auto step = std::find_if(calls.begin(), calls.end(), IsTreeStep);
    if (step == calls.end()) return;
    auto c = step->target.lock();
    auto* m = dynamic_cast<MoveManager*>(c.get());
    if (!m || m->Tree_Sp.empty() || !m->Tree_Go || !m->Tree_Go->image) return;
    const auto& ops = c->Type().operations;
    auto first = std::find_if(ops.begin(), ops.end(), [](const auto& op) { return op.name == "TREE_1"; });
    if (first == ops.end()) return;
    // The first write comes after the last check, so a tree that fails one keeps both picture and
    // call.
    m->Tree_Go->image->picture = m->Tree_Sp[0];
    step->operation = static_cast<int>(first - ops.begin());
    step->due = world.Now() + kDarkPause;
    world.Calls().ReplaceCalls(calls);
}

}  // namespace solver
