// The room after a restore: state objects by their flags, stored values other than 1,
// the order of the 71 writes on every tick, and the reset.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/inventory/item_keys.h"
#include "inventory_fixture.h"

namespace hl::test {
namespace {

/// Passes everything to the store beneath and remembers every write in order.
class RecordingStore : public PrefStore {
public:
    // Keeps only a reference to the inner store, which must therefore outlive this one.
    explicit RecordingStore(PrefStore& inner) : inner_(inner) {}
    int32_t GetInt(std::string_view key, int32_t fallback) const override { return inner_.GetInt(key, fallback); }
    void SetInt(std::string_view key, int32_t value) override {
        // The key arrives as a view that may not outlast the call, so it is copied into a string.
        // Repeated keys are kept as separate entries, which lets a test notice a double write.
        writes.emplace_back(std::string(key), value);
        inner_.SetInt(key, value);
    }
    void DeleteAll() override { inner_.DeleteAll(); }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }

    std::vector<std::pair<std::string, int32_t>> writes;

private:
    PrefStore& inner_;
};

// One stored state and what the room must look like after it. `stored` goes into the store before
// the scene starts; `shown` and `hidden` name linked fields, with an index in brackets for an
// entry of a list.
struct RestoreCase {
    const char* what;
    std::vector<std::pair<const char*, int32_t>> stored;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

// Most rows set one flag, and their hidden lists name objects that belong to neighbouring flags,
// so a key wired to the wrong object fails. Some objects need two flags: Kori_Go[2] appears with
// KEY_KORI and KEY_TAMA14 together, and Panel1_Go[2] with KEY_PANEL1A and KEY_PANEL1B together.
// The row with the value 2 expects the same hidden objects as an unset flag.
const RestoreCase kRestoreCases[] = {
    {"fresh store", {}, {}, {"Key_Go", "Key2_Go", "Wine_Go", "Tama7_Go", "Candle_Go", "Kori_Go[0]", "Panel1_Go[2]",
                             "Rakugaki_Go", "T1openHiki_Go", "T2openHiki_Go", "T3openHiki_Go", "T4openHiki_Go2", "T5openHiki_Go",
                             "T6openHiki_Go3", "T7openHiki_Go2", "T8openHiki_Go", "T9openHiki_Go2", "T10openHiki_Go", "T11openHiki_Go2", "Tama15Hiki_Go3",
                             "T12openHiki_Go", "T12openHiki_Go2"}},
    {"book's clasp unlocked", {{"KEY_KEY", 1}}, {"Key_Go"}, {"Key2_Go"}},
    {"crank turned", {{"KEY_TAMA7", 1}}, {"Tama7_Go", "Tama7Hiki_Go"}, {"Tama6_Go", "Tama8_Go"}},
    {"a foreign value", {{"KEY_TAMA7", 2}}, {}, {"Tama7_Go", "Tama7Hiki_Go"}},
    {"first gem", {{"KEY_PANEL1A", 1}}, {"Panel1_Go[0]", "Panel1Hiki_Go[0]"}, {"Panel1_Go[1]", "Panel1_Go[2]", "Panel1Hiki_Go[2]"}},
    {"both gems", {{"KEY_PANEL1A", 1}, {"KEY_PANEL1B", 1}}, {"Panel1_Go[1]", "Panel1_Go[2]", "Panel1Hiki_Go[2]"}, {}},
    {"warmer without the hook", {{"KEY_KORI", 1}}, {"Kori_Go[0]", "Kori_Go[1]"}, {"Kori_Go[2]"}},
    {"warmer with the hook", {{"KEY_KORI", 1}, {"KEY_TAMA14", 1}}, {"Kori_Go[2]", "Tama14_Go"}, {}},
    {"ice broken", {{"KEY_TAMA8", 1}}, {"Tama8_Go"}, {"Tama8Hiki_Go"}},
    {"candle lit", {{"KEY_FIRE2", 1}}, {"Candle_Go", "CandleHiki_Go", "CandleHiki_Go2", "CandleHiki_Go3", "Fire2_Go", "Fire2Hiki_Go", "Fire2Hiki_Go2", "Fire2Hiki_Go3"}, {"Fire_Go", "FireHiki_Go2", "FireHiki_Go3"}},
    {"lantern door open", {{"KEY_FIRE", 1}}, {"Fire_Go", "FireHiki_Go", "FireHiki_Go2", "FireHiki_Go3"}, {"Fire2_Go", "Fire2Hiki_Go2", "Fire2Hiki_Go3", "CandleHiki_Go3"}},
    {"lantern set", {{"KEY_TAMA11", 1}}, {"Tama11_Go", "Tama11Hiki_Go", "Tama11Hiki_Go2"}, {}},
    {"a reserved flag", {{"KEY_RAKUGAKI", 1}}, {"Rakugaki_Go"}, {}},
    {"a reserved entry", {{"KEY_PANEL2B", 1}}, {"Panel2_Go[1]", "Panel2Hiki_Go[1]"}, {"Panel2_Go[0]", "Panel2_Go[2]"}},
    {"present box open", {{"KEY_T1OPEN", 1}}, {"T1openHiki_Go", "T1openHiki_Go2"}, {"T4openHiki_Go", "T4openHiki_Go2"}},
    {"bell drawer open", {{"KEY_T2OPEN", 1}}, {"T2openHiki_Go"}, {"T5openHiki_Go"}},
    {"tower box open", {{"KEY_T5OPEN", 1}}, {"T5openHiki_Go"}, {"T2openHiki_Go", "T9openHiki_Go"}},
    {"candle box open", {{"KEY_T7OPEN", 1}}, {"T7openHiki_Go", "T7openHiki_Go2"}, {"T9openHiki_Go", "T5openHiki_Go"}},
    {"hat box open", {{"KEY_T3OPEN", 1}}, {"T3openHiki_Go"}, {"T2openHiki_Go", "T4openHiki_Go"}},
    {"upper chest open", {{"KEY_T6OPEN", 1}}, {"T6openHiki_Go", "T6openHiki_Go2", "T6openHiki_Go3"}, {"T8openHiki_Go", "T7openHiki_Go"}},
    {"lower chest open", {{"KEY_T8OPEN", 1}}, {"T8openHiki_Go", "T8openHiki_Go2", "T8openHiki_Go3"}, {"T6openHiki_Go2", "T9openHiki_Go"}},
    {"santa box open", {{"KEY_T9OPEN", 1}}, {"T9openHiki_Go", "T9openHiki_Go2"}, {"T5openHiki_Go", "T12openHiki_Go"}},
    {"cake-shaped box open", {{"KEY_T10OPEN", 1}}, {"T10openHiki_Go", "T10openHiki_Go2"}, {"Tama15Hiki_Go2", "T11openHiki_Go"}},
    {"its ice melted", {{"KEY_TAMA15", 1}}, {"Tama15_Go", "Tama15Hiki_Go2", "Tama15Hiki_Go3"}, {"T10openHiki_Go"}},
    {"orb box open", {{"KEY_T11OPEN", 1}}, {"T11openHiki_Go", "T11openHiki_Go2"}, {"T10openHiki_Go2", "T12openHiki_Go"}},
    {"squirrel box open", {{"KEY_T12OPEN", 1}}, {"T12openHiki_Go", "T12openHiki_Go2"}, {"T9openHiki_Go2", "T2openHiki_Go"}},
};

class RoomRestore : public InventoryTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RoomRestore, StateObjectsShowWhatTheStoredFlagsSay) {
    // The store has to be filled before Start(), since the flags are read from it when the scene
    // starts.
    for (auto [key, value] : GetParam().stored) t.store->SetInt(key, value);
    im().Tama8Hiki_Go->SetActive(false);  // left to the scene and AKori_ari, never to the tick
    Start();
    for (const char* field : GetParam().shown) EXPECT_TRUE(Linked(field).ActiveSelf()) << field;
    for (const char* field : GetParam().hidden) EXPECT_FALSE(Linked(field).ActiveSelf()) << field;
    // Only 1 counts as set. A stored 2 is read as unset and written back as 0 by the first tick.
    // The fallback of -1 keeps a missing key from passing as 0.
    for (auto [key, value] : GetParam().stored) EXPECT_EQ(t.store->GetInt(key, -1), value == 1 ? 1 : 0) << key;
}

INSTANTIATE_TEST_SUITE_P(Stored, RoomRestore, ::testing::ValuesIn(kRestoreCases));

class RoomState : public InventoryTest {};

TEST_F(RoomState, AFreshStoreHoldsZeroUnderAll71KeysAfterOneTick) {
    Start();
    // The count is fixed here so that a key dropped from the table fails the test instead of just
    // shortening the loop below.
    ASSERT_EQ(ItemWriteKeys().size(), 71u);
    for (const auto& k : ItemWriteKeys()) EXPECT_EQ(t.store->GetInt(k.key, -1), 0) << k.key;
}

// The expected order is spelled out by hand instead of being taken from ItemWriteKeys(), so a
// wrong order in that table cannot confirm itself. It adds up to 30 item keys, 13 named ones,
// KEY_TAMA2 to KEY_TAMA15 (14) and 14 more, which makes 71.
TEST_F(RoomState, TheTickWritesEveryKeyInItsOrderFromItsOwnField) {
    std::vector<std::string> expected;
    for (int n = 1; n <= 30; ++n) expected.push_back("KEY_HAVEITEM" + std::to_string(n));
    for (const char* k : {"KEY_TANAOPEN", "KEY_TANAOPEN2", "KEY_KEY", "KEY_KEY2", "KEY_FIRE", "KEY_FIRE2", "KEY_WATER",
                          "KEY_WATER2", "KEY_YOGORE", "KEY_TOTTE", "KEY_TOTTE2", "KEY_CANDLE", "KEY_TAMA"})
        expected.push_back(k);
    // Starts at 2 because the first of this series has no number and already ends the list above.
    for (int n = 2; n <= 15; ++n) expected.push_back("KEY_TAMA" + std::to_string(n));
    for (const char* k : {"KEY_PANEL1A", "KEY_PANEL1B", "KEY_PANEL1C", "KEY_PANEL2A", "KEY_PANEL2B", "KEY_PANEL2C",
                          "KEY_RAKUGAKI", "KEY_NEZI", "KEY_NEZI2", "KEY_WINE", "KEY_PENTI", "KEY_KORI", "KEY_KAMI",
                          "KEY_ORB"})
        expected.push_back(k);

    // The scene runs in a world whose store records every write.
    RecordingStore recorder(*t.store);
    // Only the store is replaced; the other services are those of the first world. The ads service
    // comes from that world, so `t.world` has to stay alive as long as the new one.
    Services services{&recorder, &t.sound, &t.browser, &t.log, &t.clock, &t.world->Ads()};
    World world(services, t.AssetRoot());
    SceneContents scene;
    scene.name = "recorded";
    // The roots are taken before the first world is given an empty scene. In the other order there
    // would be nothing left to move over.
    scene.roots = t.world->Roots();
    t.world->Adopt({});
    world.Adopt(std::move(scene));
    // The first frame lets the scene start and read its flags. Fields set before it could be
    // overwritten by the restore, so they are changed only afterwards.
    world.RunFrame();
    auto& manager = *world.Find("ItemManager")->GetComponent<ItemManager>();
    // Two fields are set to 1 while the others stay 0. If a neighbouring key were written from one
    // of these fields, or one of their keys from another field, a value below would be wrong.
    manager.Panel2_In[1] = 1;
    manager.Kori_in = 1;
    // Drops the writes of the first frame, so the list holds exactly one tick.
    recorder.writes.clear();
    world.RunFrame();

    std::vector<std::string> written;
    for (const auto& [key, value] : recorder.writes) {
        bool mine = std::find(expected.begin(), expected.end(), key) != expected.end();
        if (!mine) continue;  // MoveManager's keys
        written.push_back(key);
        EXPECT_EQ(value, key == "KEY_PANEL2B" || key == "KEY_KORI" ? 1 : 0) << key;
    }
    // Comparing the whole list catches a missing key, a repeated one and a changed order alike.
    EXPECT_EQ(written, expected);
}

TEST_F(RoomState, AllClearsTheSavedStateButNotThePlacesOrTheSelection) {
    Start();
    // In() reaches the manager's own field for a key, so every saved field is set without naming
    // the 71 of them.
    for (const auto& k : ItemWriteKeys()) k.In(im()) = 1;
    im().Coin_In = {1, 2, 3};
    im().Set_In = {1, 0, 0, 0, 0, 2};
    im().item_Flame_Set = 4;
    // This frame stores the ones, so the zeros found at the end must come from the reset and not
    // from a store that never changed.
    t.Frames(1);
    t.Call("ItemManager.All");
    EXPECT_EQ(im().item_Flame_Set, 4);
    // The stored values are checked after another tick, because the tick is what writes the fields
    // to the store.
    t.Frames(1);
    for (const auto& k : ItemWriteKeys()) EXPECT_EQ(t.store->GetInt(k.key, -1), 0) << k.key;
    EXPECT_EQ(im().Coin_In, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(im().Set_In, (std::vector<int32_t>{1, 0, 0, 0, 0, 2}));
}

}  // namespace
}  // namespace hl::test
