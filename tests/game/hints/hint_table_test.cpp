// Looking a hint up: a known store gets its own row; a store the table does not know (a
// hand-edited save, an older release's) gets the nearest row only where that row's
// milestone can still be played there, and otherwise none.
#include "game/hints/hint_table.h"

#include <gtest/gtest.h>

#include <string>

#include "game/hints/progress_part.h"
#include "platform/store/pref_store.h"

namespace {

using hints::HintTable;

int Key(std::string_view name) {
    const auto keys = hints::ProgressKeys();
    return static_cast<int>(std::find(keys.begin(), keys.end(), name) - keys.begin());
}

// A progress part with the keys named set.
std::string With(std::initializer_list<std::string_view> set) {
    std::string part(hints::ProgressKeys().size(), '0');
    for (std::string_view key : set) part[static_cast<size_t>(Key(key))] = '1';
    return part;
}

// Three rows: take the poker (item 3), then open the first door with it, then the end.
class Lookup : public ::testing::Test {
protected:
    Lookup() {
        table.AddMilestone({"MAE", "MAE_Fireplace", 0, {{Key("KEY_HAVEITEM3"), true}}, false});
        table.AddMilestone({"TOBIRA1", "TOBIRA1_Lock", 3, {{Key("KEY_T1OPEN"), true}}, false});
        table.AddMilestone({"TOBIRA2", "TOBIRA2_Keyhole", 0, {}, true});
        table.AddWay({{"MAE_Fireplace"}});
        table.AddWay({{"Item3_Icon", "TOBIRA1_Lock"}});
        table.AddWay({{"TOBIRA2_Keyhole"}});
        table.SetRow(With({}), {0, 0});
        table.SetRow(With({"KEY_HAVEITEM3"}), {1, 1});
        table.SetRow(With({"KEY_HAVEITEM3", "KEY_T1OPEN"}), {2, 2});
    }
    HintTable table;
};

TEST_F(Lookup, AKnownStoreGetsItsOwnRow) {
    const hints::Lookup hint = table.Find(With({"KEY_HAVEITEM3"}));
    ASSERT_NE(hint.milestone, nullptr);
    EXPECT_TRUE(hint.exact);
    EXPECT_EQ(hint.milestone->control, "TOBIRA1_Lock");
    EXPECT_EQ(hint.way, &table.Ways()[1]);
    EXPECT_EQ(hint.store, With({"KEY_HAVEITEM3"}));
}

struct Unknown {
    const char* name;
    std::initializer_list<std::string_view> set;  ///< the store's keys at 1
    const char* control;                          ///< the milestone expected; nullptr: no hint
};

const Unknown kUnknown[] = {
    // One key no row has (a key a later release added, say): the row one key away.
    {"OneKeyBesideTheFirst", {"KEY_SOTO"}, "MAE_Fireplace"},
    {"OneKeyBesideTheSecond", {"KEY_HAVEITEM3", "KEY_SOTO"}, "TOBIRA1_Lock"},
    // The door open without the poker held: the door's milestone is done, the poker's row
    // is one key away and still to do.
    {"DoorOpenWithoutThePoker", {"KEY_T1OPEN"}, "MAE_Fireplace"},
    // The poker's row is nearest but its pickup is done; the door's row needs the poker,
    // which is held, and is two keys away.
    {"PokerHeldAndMore", {"KEY_HAVEITEM3", "KEY_SOTO", "KEY_UE"}, "TOBIRA1_Lock"},
    // Three keys from every row: too far to say.
    {"FarFromEveryRow", {"KEY_SOTO", "KEY_UE", "KEY_KAKURE"}, nullptr},
    // The end is never guessed: the door open and two keys more.
    {"NearTheEndOnly", {"KEY_HAVEITEM3", "KEY_T1OPEN", "KEY_SOTO"}, nullptr},
};

class LookupUnknown : public Lookup, public ::testing::WithParamInterface<Unknown> {};

TEST_P(LookupUnknown, TakesTheNearestSoundRowOrNone) {
    const Unknown& c = GetParam();
    const hints::Lookup hint = table.Find(With(c.set));
    if (!c.control) {
        EXPECT_EQ(hint.milestone, nullptr) << hint.milestone->control;
        return;
    }
    ASSERT_NE(hint.milestone, nullptr);
    EXPECT_FALSE(hint.exact);
    EXPECT_EQ(hint.milestone->control, c.control);
    EXPECT_EQ(table.Find(hint.store).milestone, hint.milestone) << "the row it came from";
}

INSTANTIATE_TEST_SUITE_P(UnknownStores, LookupUnknown, ::testing::ValuesIn(kUnknown),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Lookup, AnItemNotHeldIsNeverHinted) {
    // Two keys from the door's row, whose milestone needs the poker, not held; the
    // poker's own row is gone.
    table.RemoveRow(With({}));
    EXPECT_EQ(table.Find(With({"KEY_SOTO"})).milestone, nullptr);
}

TEST_F(Lookup, APartOfAnotherLengthGetsNone) {
    EXPECT_EQ(table.Find(std::string(5, '0')).milestone, nullptr);
    EXPECT_EQ(table.Find(With({}) + "0").milestone, nullptr);
}

TEST(MilestoneKey, NamesTheViewTheControlsOwnNameTheItemAndTheChange) {
    const hints::Milestone pour{"DANRO", "ViewWindow/ViewBoard/View_DANRO/DANRO_Hearth", 5, {{Key("KEY_WATER2"), true}}, false};
    EXPECT_EQ(hints::MilestoneKey(pour), "DANRO/DANRO_Hearth/5/+KEY_WATER2");
    const hints::Milestone combine{"", "CloseupAnchor/Item_Panel/About_Item", 0,
                                   {{Key("KEY_HAVEITEM7"), true}, {Key("KEY_KORI"), false}}, false};
    EXPECT_EQ(hints::MilestoneKey(combine), "any/About_Item/0/+KEY_HAVEITEM7-KEY_KORI");
    EXPECT_EQ(hints::MilestoneKey({"TOBIRA2", "TOBIRA2_Keyhole", 0, {}, true}), "TOBIRA2/TOBIRA2_Keyhole/0/end");
}

// The store is read as a continue restores it: only 1 counts, and only progress keys.
TEST_F(Lookup, ReadsTheStoreAsAContinueRestoresIt) {
    auto store = hl::MakeMemoryStore();
    store->SetInt("KEY_HAVEITEM3", 1);
    store->SetInt("KEY_T1OPEN", 2);
    store->SetInt("KEY_DATE2", 1);
    store->SetInt("SETTING_MUSIC_OFF", 1);
    EXPECT_EQ(hints::ProgressOf(*store), With({"KEY_HAVEITEM3"}));
    const hints::Lookup hint = table.Find(*store);
    ASSERT_NE(hint.milestone, nullptr);
    EXPECT_TRUE(hint.exact);
    EXPECT_EQ(hint.milestone->control, "TOBIRA1_Lock");
}

}  // namespace
