// solver: proves that the house has no dead end. It searches every state a player can
// reach from a new game (or from a store given with --store) and reports the shortest way
// to the final screen and every state from which that screen can no longer be reached.
// Exit status: 1 on a dead end, a fault, or a complete search that never reaches the final
// screen; 2 on bad arguments or a game that cannot be opened; 0 otherwise. A bounded search
// (--max-states) that found no dead end exits 0 but says in its report that it is bounded.
#include <chrono>
#include <cstdio>
#include <climits>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/game_module.h"
#include "platform/ads/ad_mode.h"
#include "tools/solver/explorer.h"
#include "tools/solver/hints.h"
#include "tools/solver/script_replay.h"

namespace {

void Usage() {
    std::cerr << "usage: solver --assets DIR [--threads N] [--max-states N] [--store FILE | --from-step N SCRIPT] [--ads MODE] [--all] [--progress] [--check-selection]\n"
                 "  --ads MODE          the simulated ads: fill, fail-load, fail-show or off (the default)\n"
                 "  --store FILE        continue a game from FILE's store: one \"KEY VALUE\" a line\n"
                 "  --from-step N FILE  continue a game from the store the playthrough FILE has at step N\n"
                 "  --all         list every dead end where the ending was lost, and the solution\n"
                 "  --progress    a line on stderr every 100,000 states\n"
                 "  --check-selection  play every action no rule read the selection in again with\n"
                 "                each other slot selected; a fault where it does something else\n"
                 "  --write-hints FILE  make the hint table and write it (and milestones.md beside it)\n"
                 "  --check-hints FILE  make the hint table, fail where FILE differs, prove FILE's hints\n"
                 "                (both need a complete search from a new game; docs/hints.md)\n";
}

// Reads "KEY VALUE" lines ('#' starts a comment); names the file and line of a bad one.
bool ReadStore(const std::string& path, hl::PrefEntries& out) {
    // Entries read before a bad line stay in `out`, so a caller must drop them when this returns
    // false. A key given twice is appended twice; nothing here merges the two.
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return false;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // The cut is made anywhere in the line, so "KEY 1 # note" is read as "KEY 1".
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string key, rest;
        long value = 0;
        // A blank or comment-only line ends here, yet the loop still counts it, so the number in
        // an error is the line's true place in the file.
        if (!(words >> key)) continue;
        // The value goes through a long so that one beyond 32 bits can be refused rather than cut
        // short. `rest` catches whatever follows the number: "KEY 1 2" fails on the "2", and "KEY
        // 1.5" on the ".5" left after the 1.
        if (!(words >> value) || (words >> rest) || !hl::IsValidPrefKey(key) || value < INT32_MIN || value > INT32_MAX) {
            std::cerr << path << ":" << n << ": expected KEY VALUE, a valid key and a 32-bit integer\n";
            return false;
        }
        out.emplace_back(key, static_cast<int32_t>(value));
    }
    return true;
}

bool Count(const char* text, size_t& out) {
    // strtoull leaves `end` at the first character it did not take, so "12x" stops at the x and is
    // refused. It would accept "-1" and wrap it to a huge count, hence the test for the sign.
    // `out` is written only on success.
    char* end = nullptr;
    unsigned long long v = std::strtoull(text, &end, 10);
    if (!*text || *end || text[0] == '-') return false;
    out = static_cast<size_t>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    hl::play::GameSetup setup{Hearthlight(), ""};
    solver::SearchOptions options;
    bool all = false;
    int fromStep = 0;
    std::string script;
    solver::HintJob hintJob;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        size_t n = 0;
        if (a == "--assets" && hasValue) {
            setup.assetDir = argv[++i];
        } else if (a == "--threads" && hasValue && Count(argv[i + 1], n) && n >= 1 && n <= 64) {
            // The condition has already held n to 1 through 64, so the cast loses nothing. A count
            // outside that range, such as 0 or 65, falls through to the bad argument branch.
            options.threads = static_cast<int>(n);
            ++i;
        } else if (a == "--max-states" && hasValue && Count(argv[i + 1], n)) {
            options.maxStates = n;
            ++i;
        } else if (a == "--store" && hasValue) {
            // ReadStore has already named the file or the line at fault, so this leaves without
            // the usage text.
            if (!ReadStore(argv[++i], options.startStore)) return 2;
        } else if (a == "--from-step" && i + 2 < argc && Count(argv[i + 1], n)) {
            fromStep = static_cast<int>(n);
            script = argv[i + 2];
            i += 2;
        } else if (a == "--ads" && hasValue && hl::ads::ParseAdMode(argv[i + 1])) {
            // The condition parsed this same text, so the optional holds a value here; an unknown
            // mode never gets this far and is reported as a bad argument.
            setup.ads = *hl::ads::ParseAdMode(argv[++i]);
        } else if (a == "--all") {
            all = true;
        } else if ((a == "--write-hints" || a == "--check-hints") && hasValue) {
            (a == "--write-hints" ? hintJob.write : hintJob.check) = argv[++i];
        } else if (a == "--check-selection") {
            options.checkSelection = true;
        } else if (a == "--progress") {
            // The callback keeps its own `last`, the count at the line printed before. Calls need
            // not fall on round numbers: a line at 100,250 states puts the next one at 200,250 or
            // later.
            options.progress = [last = size_t{0}](size_t states, size_t stores, size_t pending) mutable {
                if (states < last + 100000) return;
                last = states;
                std::fprintf(stderr, "%zu states, %zu stores, %zu to play\n", states, stores, pending);
            };
        } else {
            // A known option whose value is missing or refused ends here too, and the message then
            // names the option, not the value.
            std::cerr << "solver: bad argument \"" << a << "\"\n";
            Usage();
            return 2;
        }
    }
    if (setup.assetDir.empty()) {
        Usage();
        return 2;
    }
    const bool hints = !hintJob.write.empty() || !hintJob.check.empty();
    // Each of these would change or cut short the graph the table is made from: another starting
    // store, a bound on the states, or ads. The test waits until all arguments are read, so their
    // order does not matter.
    if (hints && (fromStep || !options.startStore.empty() || options.maxStates || setup.ads != hl::ads::AdMode::Off)) {
        std::cerr << "solver: the hint table is made from a complete search from a new game, with the ads off\n";
        return 2;
    }
    solver::HintRun hintRun;
    // Copied after the loop, so --threads counts wherever it stands among the arguments.
    hintJob.threads = options.threads;
    // The callback holds references to main's own `setup`, `hintJob` and `hintRun`, which outlive
    // the search. Without a hint job it stays unset, and `hintRun` keeps its empty report and adds
    // nothing to the output or the exit status.
    if (hints) options.finished = [&](const solver::StateGraph& graph) { hintRun = solver::RunHints(graph, setup, hintJob); };
    auto began = std::chrono::steady_clock::now();
    solver::SearchResult result;
    try {
        // The replayed store replaces one read with --store. The game lives only in this block, so
        // it is gone before the search begins; step 0 replays nothing.
        if (fromStep > 0) {
            hl::play::Game game(setup);
            solver::PlayUntilStep(game, script, fromStep);
            options.startStore = game.Store().Entries();
        }
        result = solver::Search(setup, options);
    } catch (const std::exception& e) {
        std::cerr << "solver: " << e.what() << "\n";
        return 2;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "ads: " << hl::ads::AdModeName(setup.ads) << "\n" << solver::Report(result, all) << hintRun.report;
    std::printf("time: %.1f s\n", seconds);
    bool lost = result.deadEnds > 0 || !result.faults.empty() || hintRun.failed;
    // Only a complete search can show that the final screen is out of reach; a bounded one may
    // just have stopped before it.
    bool unreachable = result.complete && !result.finalReachable;
    return lost || unreachable ? 1 : 0;
}
