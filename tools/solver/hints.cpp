/*
 * Runs the whole hint job on a search graph: makes the table, writes or compares its files if
 * asked, proves a table and returns the report. Faults do not stop the run; they mark it failed
 * and the later steps still go on.
 */
#include "tools/solver/hints.h"

#include <chrono>
#include <cstdio>
#include <sstream>

#include "game/hints/hint_file.h"
#include "tools/solver/goal_ways.h"
#include "tools/solver/hint_files.h"
#include "tools/solver/hint_maker.h"
#include "tools/solver/hint_proof.h"

namespace solver {
namespace {

// Only ever sets failed, so a later step without faults cannot clear an earlier failure.
void Faults(std::ostringstream& out, const std::vector<std::string>& faults, HintRun& run) {
    for (const std::string& f : faults) out << "hint fault: " << f << "\n";
    if (!faults.empty()) run.failed = true;
}

size_t TextSize(const hints::HintTable& table) { return hints::HintTableText(table).size(); }

}  // namespace

HintRun RunHints(const StateGraph& graph, const hl::play::GameSetup& setup, const HintJob& job) {
    const auto began = std::chrono::steady_clock::now();
    HintRun run;
    std::ostringstream out;
    const GoalWays ways(graph);
    const MadeHints made = MakeHints(graph, ways, setup, job.threads);
    out << "hint table: " << made.table.Rows().size() << " stores, " << made.table.Milestones().size()
        << " milestones, " << made.table.Ways().size() << " ways, " << TextSize(made.table) << " bytes\n";
    Faults(out, made.faults, run);
    const hints::HintTable* proved = &made.table;
    // Declared outside the check below because proved may point to it until the proof is done.
    hints::HintTable shipped;
    // Writing comes before checking, so a job naming the same file for both compares what was just
    // written.
    if (!job.write.empty()) Faults(out, WriteHintFiles(made.table, job.write), run);
    if (!job.check.empty()) {
        Faults(out, CompareHintFiles(made.table, job.check), run);
        const std::vector<std::string> problems = hints::ReadHintTable(job.check, shipped);
        Faults(out, problems, run);
        // A shipped table that cannot be read leaves the made one to be proved.
        if (problems.empty()) proved = &shipped;
    }
    const HintProof proof = ProveHints(graph, ways, *proved);
    out << HintProofReport(proof);
    if (proof.faultCount) run.failed = true;
    char time[64];
    std::snprintf(time, sizeof time, "hints made and proved in %.1f s\n",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    out << time;
    run.report = out.str();
    return run;
}

}  // namespace solver
