// The hint table's file: what the solver writes reads back equal, and every fault of a
// table a hand or another release made is refused with its file, line and column.
#include "game/hints/hint_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/hints/progress_part.h"

namespace {

using hints::HintTable;

// A progress part with the keys of `set` (by name) at 1.
std::string PartWith(std::initializer_list<std::string_view> set) {
    std::string part(hints::ProgressKeys().size(), '0');
    for (std::string_view key : set)
        for (size_t k = 0; k < part.size(); ++k)
            if (hints::ProgressKeys()[k] == key) part[k] = '1';
    return part;
}

// The index of `key` in ProgressKeys(), read off as the place of the only '1' in a part with just
// that key set. A name that is no progress key leaves no '1' to find, and npos then turns into -1.
int KeyAt(std::string_view key) { return static_cast<int>(PartWith({key}).find('1')); }

const char* kFireplace = "ViewWindow/ViewBoard/View_MAE/MAE_Fireplace";
const char* kKeyhole = "ViewWindow/ViewBoard/View_TOBIRA2/TOBIRA2_Keyhole";
const char* kSlot = "Inventory/Item3_Icon";

// Two rows: the poker to take in the living room, then the keyhole with it.
HintTable SmallTable() {
    HintTable t;
    t.AddMilestone({"MAE", kFireplace, 0, {{KeyAt("KEY_HAVEITEM3"), true}}, false});
    t.AddMilestone({"TOBIRA2", kKeyhole, 3, {{KeyAt("KEY_T1OPEN"), true}, {KeyAt("KEY_KORI"), false}}, true});
    t.AddWay({{kFireplace}});
    // A way is a list of actions and an action a list of controls: here the fireplace alone, then
    // the slot and the keyhole as one action. The text sets actions apart by commas.
    t.AddWay({{kFireplace}, {kSlot, kKeyhole}});
    t.SetRow(PartWith({}), {0, 0});
    // KEY_KORI must be 1 in this store because milestone 1 sets it to 0: a row whose store already
    // has a change of its milestone is refused, as in the MilestoneAlreadyDone case.
    t.SetRow(PartWith({"KEY_HAVEITEM3", "KEY_KORI"}), {1, 1});
    return t;
}

std::vector<std::string> Parse(const std::string& text, HintTable& out, const hints::HintNames* names = nullptr) {
    return hints::ParseHintTable(text, "house.hints", out, names);
}

// The small table's text with the first line that starts with `start` replaced by
// `line` (or, with `start` empty, `line` put before the keys line), and the number of
// that line.
std::pair<std::string, int> Edited(const std::string& start, const std::string& line) {
    std::string text = hints::HintTableText(SmallTable());
    // The format line has no newline before it, so the search for it gives npos, and npos + 1
    // wraps to 0, the start of the text. A `start` that matches no line lands there too, so it
    // must be spelt as the table writes it.
    const size_t at = text.find("\n" + (start.empty() ? std::string("keys ") : start)) + 1;
    // With `start` empty, `end` equals `at`, so the replace below takes nothing out and only
    // inserts.
    const size_t end = start.empty() ? at : text.find('\n', at) + 1;
    const int number = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
    return {text.replace(at, end - at, line + "\n"), number};
}

TEST(HintFile, ReadsBackWhatItWrites) {
    const HintTable table = SmallTable();
    const std::string text = hints::HintTableText(table);
    HintTable read;
    ASSERT_EQ(Parse(text, read), std::vector<std::string>{});
    EXPECT_TRUE(read == table);
    EXPECT_EQ(hints::HintTableText(read), text);
    EXPECT_EQ(text.substr(0, text.find('\n')), hints::kHintFormat);
    EXPECT_NE(text.find("\nrow 0000000000000000000000000 0 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" 3 +KEY_T1OPEN -KEY_KORI end\n"), std::string::npos) << text;
}

// One fault planted in the small table. Columns count from 1 and mostly give the start of the
// offending field: after "row " the store starts at 5, and its 25 digits put the milestone at 31
// and the way at 33. StoreNotHex points at the bad digit itself, 5 + 11 zeros = 16. Where a field
// is missing, the column is that of the last one present.
struct BadTable {
    const char* name;
    std::string start;  ///< the line replaced ("": `line` goes before the keys)
    std::string line;
    int column;
    const char* says;
    int below = 0;      ///< lines below the replaced one that the problem is on
    // GoogleTest finds this by argument lookup and prints the case's name, not the bytes of the
    // struct.
    friend void PrintTo(const BadTable& c, std::ostream* out) { *out << c.name; }
};

// StoreTwice replaces one row with two equal ones. The first is good and the second repeats its
// store, so the problem is on the line after the replaced one, hence its `below` of 1.
const BadTable kBadTables[] = {
    {"AnotherVersion", "hearthlight-hints", "hearthlight-hints 2", 1, "is not the one this game reads"},
    {"NotATable", "hearthlight-hints", "a shopping list", 1, "not a hint table"},
    {"KeySwapped", "keys ", "keys KEY_T2OPEN KEY_T1OPEN", 6, "key 1 is KEY_T2OPEN, the game's is KEY_T1OPEN"},
    {"KeysShort", "keys ", "keys KEY_T1OPEN", 6, "the keys end before KEY_T2OPEN"},
    {"UnknownEntry", "", "hint 0 fire", 1, "unknown entry \"hint\""},
    {"ControlOutOfOrder", "control 1", "control 2 Inventory/Item3_Icon", 9, "expected number 1"},
    {"ControlMissingId", "control 1", "control 1", 9, "too few fields"},
    {"MilestoneControlUnknown", "milestone 0", "milestone 0 MAE 9 0 +KEY_HAVEITEM3", 17, "no control 9 above"},
    {"ItemOutOfRange", "milestone 0", "milestone 0 MAE 1 31 +KEY_HAVEITEM3", 19, "the house has items 1 to 30"},
    {"ItemNotANumber", "milestone 0", "milestone 0 MAE 1 x +KEY_HAVEITEM3", 19, "expected an item (a number)"},
    {"UnknownKey", "milestone 0", "milestone 0 MAE 1 0 +KEY_NOPE", 21, "unknown key KEY_NOPE"},
    {"ChangeWithoutSign", "milestone 0", "milestone 0 MAE 1 0 KEY_HAVEITEM3", 21, "a change is +KEY or -KEY"},
    {"ChangesOutOfOrder", "milestone 1", "milestone 1 TOBIRA2 2 3 -KEY_KORI +KEY_T1OPEN end", 35,
     "changes come once each, in key order"},
    {"EndNotLast", "milestone 1", "milestone 1 TOBIRA2 2 3 end +KEY_T1OPEN", 25, "\"end\" comes last"},
    {"MilestoneWithoutChange", "milestone 0", "milestone 0 MAE 1 0", 19, "a milestone needs"},
    {"WayEndsInComma", "way 1", "way 1 1, 2,", 10, "a comma with no action after it"},
    {"WayControlUnknown", "way 0", "way 0 7", 7, "no control 7 above"},
    {"StoreTooShort", "row 0000", "row 000 0 0", 5, "a store is 25 hex digits"},
    {"StoreNotHex", "row 0000", "row 00000000000g0000000000000 0 0", 16, "not a hex digit"},
    {"StoreTwice", "row 0000", "row 0000000000000000000000000 0 0\nrow 0000000000000000000000000 0 0", 5,
     "a second row for this store", 1},
    {"RowMilestoneUnknown", "row 0000", "row 0000000000000000000000000 5 0", 31, "no milestone 5 above"},
    {"RowWayUnknown", "row 0000", "row 0000000000000000000000000 0 9", 33, "no way 9 above"},
    {"RowTooLong", "row 0000", "row 0000000000000000000000000 0 0 0", 35, "too many fields"},
    {"MilestoneAlreadyDone", "row 0000", "row 0000000000000000000000000 1 0", 31,
     "milestone 1 changes KEY_KORI, which this store already has so"},
};

class HintFileRefuses : public ::testing::TestWithParam<BadTable> {};

TEST_P(HintFileRefuses, NamingTheLineAndColumn) {
    const BadTable& c = GetParam();
    const auto [text, line] = Edited(c.start, c.line);
    HintTable out;
    const std::vector<std::string> problems = Parse(text, out);
    ASSERT_FALSE(problems.empty()) << text;
    const std::string at = "house.hints:" + std::to_string(line + c.below) + ":" + std::to_string(c.column) + ": ";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test on
    // file, line and column. Only the first problem is compared, since a bad line may make later
    // lines that refer to it fail too.
    EXPECT_EQ(problems.front().rfind(at, 0), 0u) << problems.front();
    EXPECT_NE(problems.front().find(c.says), std::string::npos) << problems.front();
}

// The case names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(BadTables, HintFileRefuses, ::testing::ValuesIn(kBadTables),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HintFile, RefusesAnEmptyOrMissingFileOrOneWithoutKeys) {
    HintTable out;
    EXPECT_EQ(Parse("", out), std::vector<std::string>{"house.hints:1:1: empty: not a hint table"});
    // This text has two lines, and the lack of a keys line is reported at 3:1, just past the last
    // newline. The '#' line raises no problem of its own.
    EXPECT_EQ(Parse("hearthlight-hints 1\n# nothing more\n", out),
              std::vector<std::string>{"house.hints:3:1: no keys line: the table names no progress keys"});
    const auto missing = hints::ReadHintTable("/nonexistent/house.hints", out);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], "/nonexistent/house.hints: cannot be read");
}

// Against the scenes: a view not on the board, a control the scenes do not have.
TEST(HintFile, RefusesNamesTheScenesDoNotHave) {
    hints::HintNames names;
    names.view = [](std::string_view v) { return v == "MAE"; };
    names.control = [](std::string_view id) { return id != kKeyhole; };
    HintTable out;
    const std::vector<std::string> problems = Parse(hints::HintTableText(SmallTable()), out, &names);
    // A control the scenes lack still takes its number: milestone 1 refers to control 2 without
    // adding a third problem. Problems come in file order, the control's line first.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "house.hints:" + std::to_string(Edited("control 2", "").second) + ":11: control " + kKeyhole +
                               " is not in the scenes");
    EXPECT_EQ(problems[1],
              "house.hints:" + std::to_string(Edited("milestone 1", "").second) + ":13: view TOBIRA2 is not on the board");
}

}  // namespace
