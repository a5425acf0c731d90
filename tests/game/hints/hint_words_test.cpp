// The hint words a writer edits: a sound file reads, every fault is refused with its file,
// line and column, and the words must cover exactly the table's milestones and areas.
#include "game/hints/hint_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* kSound = R"(areas:
  the veranda: "Something on the veranda still needs you"
carried: "Something you carry still needs you"
milestones:
  MAE/MAE_Fireplace/0/+KEY_HAVEITEM3:
    step: 2
    what: "There is something to take by the fire"
    how: "Tap the fireplace, then the poker."
)";

// Drops the parsed words and keeps the problems, which ParseHintWords appends to the vector it is
// handed instead of throwing or returning them.
std::vector<std::string> Problems(const std::string& text) {
    std::vector<std::string> problems;
    hints::ParseHintWords("hints/house.words", text, problems);
    return problems;
}

TEST(HintWords, ASoundFileReadsWithEveryTier) {
    std::vector<std::string> problems;
    hints::HintWords w = hints::ParseHintWords("hints/house.words", kSound, problems);
    EXPECT_EQ(problems, std::vector<std::string>{});
    EXPECT_EQ(w.areas.at("the veranda"), "Something on the veranda still needs you");
    EXPECT_EQ(w.carried, "Something you carry still needs you");
    const hints::MilestoneWords* m = w.Of("MAE/MAE_Fireplace/0/+KEY_HAVEITEM3");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->step, 2);
    EXPECT_EQ(m->how, "Tap the fireplace, then the poker.");
    // The entry remembers the line of its key, which CheckHintWords later puts in its message when
    // the table has no such milestone.
    EXPECT_EQ(m->line, 5);
    EXPECT_EQ(w.Of("MAE/MAE_Desk/0/+KEY_T1OPEN"), nullptr);
}

TEST(HintWords, EachFaultIsRefusedWithItsPlace) {
    const std::string entry = "milestones:\n  K:\n";
    struct Case {
        std::string text, problem;
    };
    // Expected texts are prefixes, cut short where the wording is not pinned: the repeated step is
    // held to its place alone, and the unclosed bracket to the file name.
    const Case cases[] = {
        {entry + "    step: 2\n    what: \"a\"\n", "hints/house.words:2:3: K has no how"},
        {entry + "    step: two\n    what: \"a\"\n    how: \"b\"\n", "hints/house.words:3:11: step must be"},
        {entry + "    step: 0\n    what: \"a\"\n    how: \"b\"\n", "hints/house.words:3:11: step must be"},
        {entry + "    step: 2\n    what: \"\"\n    how: \"b\"\n", "hints/house.words:4:11: what must be text"},
        {entry + "    step: 2\n    what: [a]\n    how: \"b\"\n", "hints/house.words:4:11: what must be text"},
        {entry + "    step: 2\n    what: \"a\"\n    how: \"b\"\n    who: \"c\"\n", "hints/house.words:6:5: unknown field"},
        {entry + "    step: 2\n    step: 3\n    what: \"a\"\n    how: \"b\"\n", "hints/house.words:4:5:"},
        {"milestones:\n  K: 3\n", "hints/house.words:2:3: K must hold step, what and how"},
        {"milestones: [a]\n", "hints/house.words:1:13: milestones must be a map"},
        {"hints: {}\n", "hints/house.words:1:1: unknown key \"hints\""},
        {"areas:\n  the roof: {a: 1}\n", "hints/house.words:2:13: an area's line must be text"},
        {"- a\n", "hints/house.words:1:1: the words must be a map"},
        {"milestones: {K: [\n", "hints/house.words:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems = Problems(c.text);
        ASSERT_FALSE(problems.empty());
        // Searching backwards from position 0 can match only at the start, so this is a
        // starts-with test. The assertion before it keeps front() off an empty vector.
        EXPECT_EQ(problems.front().rfind(c.problem, 0), 0u) << problems.front();
    }
}

// Problems come in a fixed order: entries the table does not know, then milestones without words,
// then areas without a line. Just the first kind has a line number, since the others are about
// text that is absent from the file.
TEST(HintWords, MustCoverExactlyTheTablesMilestonesAndAreas) {
    std::vector<std::string> problems;
    hints::HintWords w = hints::ParseHintWords("hints/house.words", kSound, problems);
    EXPECT_EQ(hints::CheckHintWords("f", w, {"MAE/MAE_Fireplace/0/+KEY_HAVEITEM3"}, {"the veranda"}),
              std::vector<std::string>{});
    EXPECT_EQ(hints::CheckHintWords("f", w, {"MAE/MAE_Desk/0/+KEY_T1OPEN"}, {"the veranda", "the roof"}),
              (std::vector<std::string>{"f:5: MAE/MAE_Fireplace/0/+KEY_HAVEITEM3 is no milestone of the hint table",
                                        "f: no words for the milestone MAE/MAE_Desk/0/+KEY_T1OPEN",
                                        "f: no tier-1 line for the area \"the roof\""}));
    // An empty carried line counts as missing. The area list is empty in this call, and the
    // veranda line still in the words is not reported.
    w.carried.clear();
    EXPECT_EQ(hints::CheckHintWords("f", w, {"MAE/MAE_Fireplace/0/+KEY_HAVEITEM3"}, {}),
              std::vector<std::string>{"f: no tier-1 line for a milestone in a slot (carried)"});
}

}  // namespace
