/*
 * Checks a hint table against the search graph and gathers figures and faults. Rows are first
 * matched to store numbers, then each store's milestone is judged over that store's states, which
 * fills verdicts_. One pass then asks of each state whether it can play its milestone, and another
 * whether each row's way has a fitting length, read from those verdicts. Faults from all steps go
 * through one counter that keeps only the first few texts.
 */
#include "tools/solver/hint_proof.h"

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "tools/solver/hint_maker.h"
#include "tools/solver/milestone_judge.h"

namespace solver {
namespace {

// Ways longer than this cannot be checked for their length (a mask of 64 bits).
constexpr size_t kLongestWay = 64;

class Prover {
public:
    Prover(const StateGraph& graph, const GoalWays& ways, const hints::HintTable& table, size_t shown)
        : graph_(graph), ways_(ways), table_(table), shown_(shown), verdicts_(graph.States()) {}

    HintProof Run() {
        // Indexed by store number and pointing into the table; null marks a store without a row,
        // which CheckStates faults if a state that can reach the final screen has it.
        std::vector<const hints::Hint*> rows(graph_.Stores(), nullptr);
        for (const auto& [progress, hint] : table_.Rows()) {
            const int32_t store = graph_.StoreNumber(progress);
            if (store < 0)
                Fault("store " + progress + ": a row for a store no state has");
            else
                rows[static_cast<size_t>(store)] = &hint, ++proof_.storesCovered;
        }
        std::vector<MilestoneMatch> matches(graph_.Stores());
        for (size_t store = 0; store < rows.size(); ++store)
            if (rows[store]) matches[store] = Match(static_cast<int32_t>(store), *rows[store]);
        const std::vector<std::vector<int32_t>> byStore = StatesByStore(graph_, ways_);
        // Must come before CheckWays, which reads verdicts_.
        for (size_t store = 0; store < byStore.size(); ++store) Judge(graph_, ways_, byStore[store], matches[store], verdicts_);
        CheckStates(rows, matches);
        CheckWays(rows);
        // Moves the result out, so a Prover is good for one Run.
        return std::move(proof_);
    }

private:
    MilestoneMatch Match(int32_t store, const hints::Hint& row) const {
        const hints::Milestone& m = table_.Milestones()[static_cast<size_t>(row.milestone)];
        return {&m, TargetOf(graph_, graph_.Progress(store), m)};
    }

    // Every state has a row whose milestone it can play without a quit; the figures say
    // how near the milestone is from where each stands.
    void CheckStates(const std::vector<const hints::Hint*>& rows, const std::vector<MilestoneMatch>& matches) {
        // The two differ in whether a quit and continue may be part of the way: only a failure
        // without one is a fault, while the figures below use the distances that allow it.
        const std::vector<int32_t> via = DistancesViaMilestone(graph_, ways_, matches, true);
        const std::vector<int32_t> staying = DistancesViaMilestone(graph_, ways_, matches, false);
        for (size_t i = 0; i < graph_.States(); ++i) {
            const auto s = static_cast<int32_t>(i);
            if (graph_.IsGoal(s)) continue;
            // Unreachable states leave before statesChecked counts them; their distance of -1
            // would also spoil the subtraction below.
            if (ways_.Distance(s) < 0) {
                Fault(s, "the final screen cannot be reached");
                continue;
            }
            ++proof_.statesChecked;
            if (!rows[static_cast<size_t>(graph_.Store(s))])
                Fault(s, "no row for its store");
            else if (staying[i] < 0)
                Fault(s, "its milestone cannot be played from here without a quit and continue");
            if (via[i] < 0) continue;
            // A detour is a figure, not a fault: at distance 7, a way of 7 through the milestone
            // counts as shortest, and one of 9 gives a detour of 2.
            proof_.onShortestWay += via[i] == ways_.Distance(s) ? 1 : 0;
            proof_.longestDetour = std::max(proof_.longestDetour, static_cast<size_t>(via[i] - ways_.Distance(s)));
        }
    }

    // The calm state of each row reaches the milestone after exactly its way's actions.
    void CheckWays(const std::vector<const hints::Hint*>& rows) {
        // MakeHints reports these faults when it calls CalmStates, so they are dropped here.
        std::vector<std::string> ignored;
        const std::vector<int32_t> calm = CalmStates(graph_, ignored);
        for (size_t store = 0; store < rows.size(); ++store) {
            const int32_t c = calm[store];
            if (!rows[store] || c < 0 || graph_.IsGoal(c)) continue;
            const size_t actions = table_.Ways()[static_cast<size_t>(rows[store]->way)].size();
            // Bit n - 1 of the mask stands for a way of n actions, so 3 actions test bit 2. The
            // length tests come first because 0 or more than 64 actions would shift by an invalid
            // amount.
            if (actions == 0 || actions > kLongestWay || !verdicts_.good[static_cast<size_t>(c)] ||
                !((verdicts_.mask[static_cast<size_t>(c)] >> (actions - 1)) & 1))
                Fault(c, "its way of " + std::to_string(actions) +
                             " actions does not reach the milestone on a shortest way from the calm state");
        }
    }

    void Fault(int32_t s, const std::string& what) {
        Fault("store " + graph_.Progress(graph_.Store(s)) + ", state " + std::to_string(s) + " in " + graph_.View(s) +
              " (" + std::to_string(ways_.Distance(s)) + " actions from the final screen): " + what);
    }
    // Counts each fault but keeps the text of the first shown_: with 10, the tenth is kept and the
    // eleventh only counted.
    void Fault(std::string line) {
        if (proof_.faultCount++ < shown_) proof_.faults.push_back(std::move(line));
    }

    const StateGraph& graph_;
    const GoalWays& ways_;
    const hints::HintTable& table_;
    const size_t shown_;
    Verdicts verdicts_;
    HintProof proof_;
};

}  // namespace

HintProof ProveHints(const StateGraph& graph, const GoalWays& ways, const hints::HintTable& table, size_t shown) {
    return Prover(graph, ways, table, shown).Run();
}

std::string HintProofReport(const HintProof& proof) {
    std::ostringstream out;
    out << "hints: " << proof.storesCovered << " stores covered, " << proof.statesChecked
        << " states checked, faults: " << proof.faultCount << "; the milestone on a shortest way from "
        << proof.onShortestWay << " of them, at most " << proof.longestDetour << " actions further from the rest\n";
    for (const std::string& f : proof.faults) out << "  " << f << "\n";
    // With 13 faults and 10 kept, this prints 3 more.
    if (proof.faultCount > proof.faults.size()) out << "  (" << proof.faultCount - proof.faults.size() << " more)\n";
    return out.str();
}

}  // namespace solver
