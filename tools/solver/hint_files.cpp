#include "tools/solver/hint_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/hints/hint_file.h"

namespace solver {
namespace {

namespace fs = std::filesystem;

fs::path ListPath(const std::string& tablePath) { return fs::path(tablePath).parent_path() / "milestones.md"; }

bool Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string MilestoneList(const hints::HintTable& table) {
    std::vector<int> stores(table.Milestones().size(), 0);
    for (const auto& [progress, hint] : table.Rows()) ++stores[static_cast<size_t>(hint.milestone)];
    std::ostringstream out;
    out << "# The hint table's milestones\n\n"
           "Made by the solver with `house.hints` (docs/hints.md); do not edit. Each row is a\n"
           "store-changing action a hint leads to, by its key (hints::MilestoneKey: view, control,\n"
           "item, change): the view it is played in (any: a slot or the close-up), the control\n"
           "tapped (a lock worked to its answer: its last tap), the item it needs selected (0: none\n"
           "or any), and how many stores have it as their hint.\n\n"
           "| key | view | control | item | stores |\n"
           "|---|---|---|---|---|\n";
    for (size_t i = 0; i < table.Milestones().size(); ++i) {
        const hints::Milestone& m = table.Milestones()[i];
        out << "| " << hints::MilestoneKey(m) << " | " << (m.view.empty() ? "any" : m.view) << " | " << m.control
            << " | " << m.item << " | " << stores[i] << " |\n";
    }
    return out.str();
}

std::vector<std::string> WriteHintFiles(const hints::HintTable& table, const std::string& path) {
    std::vector<std::string> problems;
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    if (!Write(path, hints::HintTableText(table))) problems.push_back(path + ": cannot be written");
    if (!Write(ListPath(path), MilestoneList(table))) problems.push_back(ListPath(path).string() + ": cannot be written");
    return problems;
}

std::vector<std::string> CompareHintFiles(const hints::HintTable& table, const std::string& path) {
    std::vector<std::string> faults;
    const std::string again = " differs from what the search makes now; make it again with\n  " + std::string(kRegenerateHints);
    if (Read(path) != hints::HintTableText(table)) faults.push_back(path + again);
    if (Read(ListPath(path)) != MilestoneList(table)) faults.push_back(ListPath(path).string() + again);
    return faults;
}

}  // namespace solver
