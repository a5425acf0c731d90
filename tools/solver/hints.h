#pragma once
// The solver's hint table, from the graph of a complete search (docs/hints.md): made
// (hint_maker.h), written or compared with the shipped files (hint_files.h), and the
// shipped table proved against every state (hint_proof.h).
//
//     options.finished = [&](const StateGraph& graph) { run = RunHints(graph, setup, job); };
#include <string>

#include "platform/play/game.h"
#include "tools/solver/state_graph.h"

namespace solver {

/// What to do with the table.
struct HintJob {
    int threads = 1;        ///< games playing the ways side by side
    std::string write;      ///< write the table here (and its milestone list beside it); empty: not
    std::string check;      ///< compare the files here with the table made, and prove this one; empty: not
};

struct HintRun {
    std::string report;   ///< the figures, the proof's line and every fault
    bool failed = false;  ///< a fault in making, writing, comparing or proving
};

/// Makes the table of `graph`, then writes or checks it as `job` says.
HintRun RunHints(const StateGraph& graph, const hl::play::GameSetup& setup, const HintJob& job);

}  // namespace solver
