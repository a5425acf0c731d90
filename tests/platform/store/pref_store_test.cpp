// The store contract the game relies on, for the memory store and the
// file store alike.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "platform/core/log.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_test_keys.h"
#include "platform/store/store_test_util.h"

namespace hl {
namespace {

using store_test::kMagic;

using store_test::TempDir;

// One row of the parameter list: the name ends up in the test's name, and make builds the store
// under test from the fixture's directory and log.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefStore>(const std::string& dir, DebugLog& log)> make;
};

// GoogleTest builds a new fixture for each test, so every test starts with its own directory and a
// newly made store.
class PrefStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    TempDir dir;
    RecordingLog log;
    // Must stay declared after dir and log: its initializer uses both, and members are destroyed
    // in reverse order, so the store goes before the log and the directory.
    std::unique_ptr<PrefStore> store = GetParam().make(dir.path(), log);
};

TEST_P(PrefStoreContract, AnAbsentKeyReadsAsTheFallback) {
    EXPECT_EQ(store->GetInt("KEY_UE", 0), 0);
    // A second fallback shows that the caller's value comes back, not a fixed zero.
    EXPECT_EQ(store->GetInt("KEY_UE", -7), -7);
    EXPECT_FALSE(store->HasKey("KEY_UE"));
}

TEST_P(PrefStoreContract, ASetKeyReadsBackItsValue) {
    store->SetInt("KEY_UE", 1);
    EXPECT_TRUE(store->HasKey("KEY_UE"));
    EXPECT_EQ(store->GetInt("KEY_UE", 0), 1);
    store->SetInt("KEY_UE", 2);
    EXPECT_EQ(store->GetInt("KEY_UE", 0), 2);
}

TEST_P(PrefStoreContract, TheWholeInt32RangeIsKept) {
    store->SetInt("MIN", INT32_MIN);
    store->SetInt("MAX", INT32_MAX);
    store->SetInt("ZERO", 0);
    EXPECT_EQ(store->GetInt("MIN", 0), INT32_MIN);
    EXPECT_EQ(store->GetInt("MAX", 0), INT32_MAX);
    // The fallback 5 tells a stored 0 from an absent key.
    EXPECT_EQ(store->GetInt("ZERO", 5), 0);
}

// One key is a prefix of another and one differs only in case, so a prefix match or case folding
// would mix up the values.
TEST_P(PrefStoreContract, KeysAreCaseSensitiveAndDistinct) {
    store->SetInt("KEY_TAMA", 1);
    store->SetInt("KEY_TAMA1", 2);
    store->SetInt("key_tama", 3);
    EXPECT_EQ(store->GetInt("KEY_TAMA", 0), 1);
    EXPECT_EQ(store->GetInt("KEY_TAMA1", 0), 2);
    EXPECT_EQ(store->GetInt("key_tama", 0), 3);
}

TEST_P(PrefStoreContract, DeleteAllRemovesEveryKey) {
    for (const auto& key : store_test::GameFrameKeys()) store->SetInt(key, 1);
    store->SetInt(store_test::kTitleKey, 1);
    store->DeleteAll();
    for (const auto& key : store_test::GameFrameKeys()) EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetInt(store_test::kTitleKey, 0), 0);
    store->SetInt(store_test::kTitleKey, 1);  // the new game's first write
    EXPECT_EQ(store->GetInt(store_test::kTitleKey, 0), 1);
}

TEST_P(PrefStoreContract, AKeyThatCouldNotBeSavedIsRefused) {
    // In order: empty, space, tab, newline, bytes outside ASCII, one character over the limit of
    // 128, and an embedded NUL. The last needs its explicit length 3, or the string would end
    // after "A".
    for (std::string bad : {std::string(), std::string("KEY UE"), std::string("KEY\tUE"), std::string("KEY\nUE"),
                            std::string("K\xC3\xA9Y"), std::string(129, 'K'), std::string("A\0B", 3)}) {
        // The refusal is quiet: SetInt returns normally, and the key then reads as absent.
        store->SetInt(bad, 1);
        EXPECT_FALSE(store->HasKey(bad));
        EXPECT_EQ(store->GetInt(bad, 9), 9);
    }
    store->SetInt(std::string(128, 'K'), 1);  // the longest key accepted
    EXPECT_TRUE(store->HasKey(std::string(128, 'K')));
    store->SetInt("!~#{}=:", 1);  // any printable ASCII
    EXPECT_TRUE(store->HasKey("!~#{}=:"));
}

TEST_P(PrefStoreContract, ALookupNeedsNoNulTerminatedKey) {
    // The view covers 8 characters and the text runs on behind it. A store that read up to the NUL
    // would save "KEY_FIRE2xyz", and the lookup of "KEY_FIRE" would give 0.
    const std::string text = "KEY_FIRE2xyz";
    store->SetInt(std::string_view(text).substr(0, 8), 4);  // "KEY_FIRE"
    EXPECT_EQ(store->GetInt("KEY_FIRE", 0), 4);
    EXPECT_FALSE(store->HasKey("KEY_FIRE2"));
}

// The file lies in the test's own scratch directory, so no two tests share one.
std::unique_ptr<PrefStore> MakeFile(const std::string& dir, DebugLog& log) {
    return OpenFileStore(dir + "/prefs", kMagic, log);
}

// GoogleTest appends this to each test name, as in AnAbsentKeyReadsAsTheFallback/File, so names
// must be unique and use only letters and digits.
std::string KindName(const ::testing::TestParamInfo<StoreKind>& kind) { return kind.param.name; }

// Runs each TEST_P above once per store. The memory store needs neither directory nor log, so its
// lambda ignores both.
INSTANTIATE_TEST_SUITE_P(BothStores, PrefStoreContract,
                         ::testing::Values(StoreKind{"Memory", [](const std::string&, DebugLog&) { return MakeMemoryStore(); }},
                                           StoreKind{"File", MakeFile}),
                         KindName);

}  // namespace
}  // namespace hl
