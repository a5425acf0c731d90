// The game's key lists and the two rules every mirrored field follows.
#include "progress/progress_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/inventory/item_keys.h"
#include "game/inventory/item_manager.h"
#include "game/navigation/move_keys.h"
#include "game/navigation/move_manager.h"
#include "platform/store/pref_store.h"
#include "title/title_key.h"
#include "title/title_manager.h"

namespace {

// T is deduced from the span, so one helper serves the lists of both managers. The result holds
// views into the key text, not copies.
template <class T>
std::vector<std::string_view> Names(std::span<const progress::MirroredKey<T>> keys) {
    std::vector<std::string_view> out;
    for (const auto& k : keys) out.push_back(k.key);
    return out;
}

// All 101 key names: the title key, MoveManager's, then ItemManager's in read order.
std::vector<std::string_view> AllKeyNames() {
    // 1 title key + 29 move keys + 71 item keys = 101.
    std::vector<std::string_view> names{kTitleKey.key};
    for (auto name : Names(MoveKeys())) names.push_back(name);
    for (auto name : Names(ItemReadKeys())) names.push_back(name);
    return names;
}

// Records the order of writes, on top of a memory store.
class WriteLog : public hl::PrefStore {
public:
    int32_t GetInt(std::string_view key, int32_t fallback) const override { return inner->GetInt(key, fallback); }
    void SetInt(std::string_view key, int32_t value) override {
        // Each call is recorded, whether or not it changes the stored value, which is what lets a
        // test see repeated writes.
        written.emplace_back(key);
        inner->SetInt(key, value);
    }
    // Clears the stored values only; the record of writes stays.
    void DeleteAll() override { inner->DeleteAll(); }
    bool HasKey(std::string_view key) const override { return inner->HasKey(key); }
    std::unique_ptr<hl::PrefStore> inner = hl::MakeMemoryStore();
    // Holds views, so the text of a key passed to SetInt must outlive this log.
    std::vector<std::string_view> written;
};

TEST(ProgressKeys, ListHoldsEachOfTheHundredAndOneKeysOnce) {
    auto all = AllKeyNames();
    ASSERT_EQ(all.size(), 101u);
    EXPECT_EQ(all.front(), "KEY_DATE2");
    // A set drops duplicates, so a size still at 101 proves that no name occurs twice, within one
    // list or across them.
    EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()).size(), 101u);
    for (auto key : all) EXPECT_EQ(key.substr(0, 4), "KEY_") << key;
    EXPECT_EQ(MoveKeys().size(), 29u);
    EXPECT_EQ(MoveKeys().front().key, "KEY_T1OPEN");
    EXPECT_EQ(MoveKeys().back().key, "KEY_HANDLE");
}

// The two lists hold the same 66 leading keys and differ only in the last five, where KEY_KORI
// moves from the end to just after KEY_PENTI. Restoring follows one order and saving the other, so
// neither list can stand in for the other.
TEST(ProgressKeys, ItemWriteOrderIsTheReadOrderWithKoriBeforeKamiAndOrb) {
    auto read = Names(ItemReadKeys());
    auto write = Names(ItemWriteKeys());
    ASSERT_EQ(read.size(), 71u);
    ASSERT_EQ(write.size(), 71u);
    EXPECT_EQ(std::vector<std::string_view>(read.end() - 5, read.end()),
              (std::vector<std::string_view>{"KEY_WINE", "KEY_PENTI", "KEY_KAMI", "KEY_ORB", "KEY_KORI"}));
    EXPECT_EQ(std::vector<std::string_view>(write.end() - 5, write.end()),
              (std::vector<std::string_view>{"KEY_WINE", "KEY_PENTI", "KEY_KORI", "KEY_KAMI", "KEY_ORB"}));
    // Compares the first 71 - 5 = 66 names; the five after them were checked above.
    EXPECT_TRUE(std::equal(read.begin(), read.end() - 5, write.begin()));
    EXPECT_EQ(read.front(), "KEY_HAVEITEM1");
    EXPECT_EQ(read[30], "KEY_TANAOPEN");
}

// Each key lands in the field it names; list entries by their index.
TEST(ProgressKeys, KeysMirrorTheirNamedFields) {
    MoveManager m;
    ItemManager im;
    TitleManager title;
    struct Case {
        const char* key;
        int32_t* field;
    };
    // The pointers aim into m and im, so these two objects must serve every case and cannot be
    // rebuilt inside the loop.
    const Case cases[] = {
        {"KEY_T1OPEN", &m.t1open},        {"KEY_T12OPEN", &m.t12open},         {"KEY_T25OPEN", &m.t25open},
        {"KEY_KAKURE", &m.kakure_In},     {"KEY_UE", &m.ue_In},                {"KEY_SOTO", &m.soto_In},
        {"KEY_HANDLE", &m.Handle_In},     {"KEY_HAVEITEM1", &im.haveItem1},    {"KEY_HAVEITEM30", &im.haveItem30},
        {"KEY_KEY", &im.key_In},          {"KEY_WATER2", &im.water2_In},       {"KEY_TAMA", &im.tama_In},
        {"KEY_TAMA15", &im.tama15_In},    {"KEY_PANEL1A", &im.Panel1_In[0]},   {"KEY_PANEL1C", &im.Panel1_In[2]},
        {"KEY_PANEL2B", &im.Panel2_In[1]}, {"KEY_PANEL2C", &im.Panel2_In[2]},  {"KEY_ORB", &im.Orb_In},
        {"KEY_KORI", &im.Kori_in},
    };
    for (const Case& c : cases) {
        // The store holds just this one key, so a correct restore raises exactly one field.
        auto store = hl::MakeMemoryStore();
        store->SetInt(c.key, 1);
        m.All();
        // Clears what the previous case raised, so that a 1 found below comes from this restore.
        for (const auto& k : ItemReadKeys()) k.In(im) = 0;
        progress::Restore(*store, MoveKeys(), m);
        progress::Restore(*store, ItemReadKeys(), im);
        EXPECT_EQ(*c.field, 1) << c.key;
        // Adds up the fields behind all 100 keys. With the named field known to be 1, a sum of 1
        // means the others are 0. Two keys mapped to one field would count it twice and give 2.
        int raised = 0;
        for (const auto& k : MoveKeys()) raised += k.In(m);
        for (const auto& k : ItemReadKeys()) raised += k.In(im);
        EXPECT_EQ(raised, 1) << c.key << " raised another field too";
    }
    auto store = hl::MakeMemoryStore();
    store->SetInt("KEY_DATE2", 1);
    // The title key is a single object, not a list, so it is wrapped in a span of length one to
    // fit Restore.
    progress::Restore(*store, std::span(&kTitleKey, 1), title);
    EXPECT_EQ(title.Date2, 1);
}

// Restoring compares with 1 rather than testing for nonzero: 2 and -1 both come back as 0, as does
// an absent key.
TEST(ProgressKeys, OnlyTheStoredValueOneRestores) {
    struct Case {
        bool present;
        int32_t stored;
        int32_t restored;
    };
    // The first element names Case so that the list's type can be deduced; the braces after it
    // then need no name.
    for (Case c : {Case{false, 0, 0}, {true, 0, 0}, {true, 1, 1}, {true, 2, 0}, {true, -1, 0}}) {
        auto store = hl::MakeMemoryStore();
        // For the absent case nothing is written at all, which differs from storing 0 even though
        // both restore as 0.
        if (c.present) {
            for (auto key : AllKeyNames()) store->SetInt(key, c.stored);
        }
        // New managers for each case, so no value carries over from the one before.
        MoveManager m;
        ItemManager im;
        progress::Restore(*store, MoveKeys(), m);
        progress::Restore(*store, ItemReadKeys(), im);
        for (const auto& k : MoveKeys()) EXPECT_EQ(k.In(m), c.restored) << k.key << " from " << c.stored;
        for (const auto& k : ItemReadKeys())
            EXPECT_EQ(k.In(im), c.restored) << k.key << " from " << c.stored;
    }
}

TEST(ProgressKeys, SaveWritesEveryFieldInItsOrderEvenWhenUnchanged) {
    WriteLog store;
    MoveManager m;
    ItemManager im;
    // One move field, the middle element of an array and the key whose place differs between the
    // item lists; the other fields keep their initial values.
    m.t20open = 1;
    im.Panel2_In[1] = 1;
    im.Kori_in = 1;
    // Nothing changes between the two ticks, so a Save that skipped unchanged fields would fall
    // short of the 200 writes expected, 100 for each tick.
    for (int tick = 0; tick < 2; ++tick) {
        progress::Save(store, MoveKeys(), m);
        progress::Save(store, ItemWriteKeys(), im);
    }
    auto expected = Names(MoveKeys());
    // The expected order uses the write list; the read list would put KEY_KORI last and fail.
    auto items = Names(ItemWriteKeys());
    expected.insert(expected.end(), items.begin(), items.end());
    expected.insert(expected.end(), expected.begin(), expected.end());
    EXPECT_EQ(store.written, expected);
    // The fallback -1 is a value no field here holds, so a 0 read back below proves that the key
    // was really written.
    EXPECT_EQ(store.GetInt("KEY_T20OPEN", -1), 1);
    EXPECT_EQ(store.GetInt("KEY_PANEL2A", -1), 0);
    EXPECT_EQ(store.GetInt("KEY_PANEL2B", -1), 1);
    EXPECT_EQ(store.GetInt("KEY_PANEL2C", -1), 0);
    EXPECT_EQ(store.GetInt("KEY_KORI", -1), 1);
}

}  // namespace

namespace {

// A new game wipes the progress and keeps every setting as the player left it.
TEST(ProgressKeys, ANewGameKeepsTheSettingsAndNothingElse) {
    auto store = hl::MakeMemoryStore();
    store->SetInt(progress::kMusicOffSetting, 1);
    store->SetInt(progress::kReducedMotionSetting, 1);
    // Stands for the progress. Without it, a wipe that did nothing would pass as well.
    store->SetInt("KEY_T1OPEN", 1);
    progress::WipeProgress(*store);
    EXPECT_EQ(store->GetInt(progress::kMusicOffSetting, 0), 1);
    EXPECT_EQ(store->GetInt(progress::kReducedMotionSetting, 0), 1);
    // The key must be gone, not merely set to 0, so this asks HasKey instead of reading the value.
    EXPECT_FALSE(store->HasKey("KEY_T1OPEN"));
    const auto keys = progress::SettingKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), progress::kReducedMotionSetting), keys.end());
}

}  // namespace
