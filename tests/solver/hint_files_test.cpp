// The shipped hint files against the table made now: equal files pass; a file that
// differs, or is missing, fails with the command that makes it again.
#include "tools/solver/hint_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/hints/hint_file.h"
#include "support/test_world.h"

namespace hl::test {
namespace {
namespace fs = std::filesystem;

hints::HintTable OneRow() {
    hints::HintTable t;
    t.AddMilestone({"MAE", "ViewWindow/ViewBoard/View_MAE/MAE_Fireplace", 0, {{0, true}}, false});
    t.AddWay({{"ViewWindow/ViewBoard/View_MAE/MAE_Fireplace"}});
    t.SetRow(std::string(100, '0'), {0, 0});
    return t;
}

TEST(HintFiles, DifferOnlyWhereTheTableMadeNowDoes) {
    TestWorld scratch;  // for its own temporary folder
    const std::string path = scratch.AssetRoot() + "/hints/house.hints";
    ASSERT_EQ(solver::WriteHintFiles(OneRow(), path), std::vector<std::string>{});
    EXPECT_EQ(solver::CompareHintFiles(OneRow(), path), std::vector<std::string>{});
    hints::HintTable read;
    EXPECT_EQ(hints::ReadHintTable(path, read), std::vector<std::string>{});
    EXPECT_TRUE(read == OneRow());

    hints::HintTable moved = OneRow();
    moved.SetRow(std::string(99, '0') + "1", {0, 0});
    const std::vector<std::string> faults = solver::CompareHintFiles(moved, path);
    ASSERT_EQ(faults.size(), 2u) << "the table and its milestone list";
    EXPECT_EQ(faults[0].rfind(path + " differs", 0), 0u) << faults[0];
    EXPECT_NE(faults[0].find(solver::kRegenerateHints), std::string::npos) << faults[0];

    fs::remove(fs::path(path).parent_path() / "milestones.md");
    const std::vector<std::string> missing = solver::CompareHintFiles(OneRow(), path);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing[0].find("milestones.md differs"), std::string::npos) << missing[0];
}

}  // namespace
}  // namespace hl::test
