#pragma once
// The hint table's files: the table the game ships (assets/hints/house.hints) and, beside
// it, the readable list of its milestones (milestones.md) that their words are written
// from. Written by `solver --write-hints FILE`; `--check-hints FILE` fails where the
// shipped files differ from what the search makes now (docs/hints.md).
#include <string>
#include <vector>

#include "game/hints/hint_table.h"

namespace solver {

/// The command that makes the shipped files again.
inline constexpr const char* kRegenerateHints =
    "build/ci/tools/solver/solver --assets assets --write-hints assets/hints/house.hints";

/// The readable list of the table's milestones, each with its key, view, control, item,
/// change and how many stores lead to it.
std::string MilestoneList(const hints::HintTable& table);

/// Writes the table at `path` and the list beside it; returns what could not be written.
std::vector<std::string> WriteHintFiles(const hints::HintTable& table, const std::string& path);

/// Compares the files at `path` and beside it with `table`'s; returns a fault for each that
/// differs, with the command that makes them again.
std::vector<std::string> CompareHintFiles(const hints::HintTable& table, const std::string& path);

}  // namespace solver
