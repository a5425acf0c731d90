/*
 * Ties the item and room-state fields of ItemManager to the preference keys they are stored under,
 * and hands out that one table in two orders. Scene start restores the fields in read order; each
 * frame tick saves them in write order, which is built from the read table at compile time.
 * ItemManager's reset walks the read order too, so a key added to the table is restored, saved and
 * cleared without further code.
 */
#include "game/inventory/item_keys.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "game/inventory/item_manager.h"

namespace {

using I = ItemManager;
using Key = progress::MirroredKey<I>;

// Builds a key for one element of a vector field. The plain-field pointer stays null, so the list
// and the entry index say where the value lives.
constexpr Key Entry(std::string_view key, std::vector<int32_t> I::*list, std::size_t entry) {
    return {key, nullptr, list, entry};
}

// Both Panel vectors must hold three elements before these keys are used, since entries 0 to 2 are
// addressed; ItemManager's constructor sizes them so.
constexpr Key kItemReadKeys[] = {
    {"KEY_HAVEITEM1", &I::haveItem1}, {"KEY_HAVEITEM2", &I::haveItem2}, {"KEY_HAVEITEM3", &I::haveItem3},
    {"KEY_HAVEITEM4", &I::haveItem4}, {"KEY_HAVEITEM5", &I::haveItem5}, {"KEY_HAVEITEM6", &I::haveItem6},
    {"KEY_HAVEITEM7", &I::haveItem7}, {"KEY_HAVEITEM8", &I::haveItem8}, {"KEY_HAVEITEM9", &I::haveItem9},
    {"KEY_HAVEITEM10", &I::haveItem10}, {"KEY_HAVEITEM11", &I::haveItem11}, {"KEY_HAVEITEM12", &I::haveItem12},
    {"KEY_HAVEITEM13", &I::haveItem13}, {"KEY_HAVEITEM14", &I::haveItem14}, {"KEY_HAVEITEM15", &I::haveItem15},
    {"KEY_HAVEITEM16", &I::haveItem16}, {"KEY_HAVEITEM17", &I::haveItem17}, {"KEY_HAVEITEM18", &I::haveItem18},
    {"KEY_HAVEITEM19", &I::haveItem19}, {"KEY_HAVEITEM20", &I::haveItem20}, {"KEY_HAVEITEM21", &I::haveItem21},
    {"KEY_HAVEITEM22", &I::haveItem22}, {"KEY_HAVEITEM23", &I::haveItem23}, {"KEY_HAVEITEM24", &I::haveItem24},
    {"KEY_HAVEITEM25", &I::haveItem25}, {"KEY_HAVEITEM26", &I::haveItem26}, {"KEY_HAVEITEM27", &I::haveItem27},
    {"KEY_HAVEITEM28", &I::haveItem28}, {"KEY_HAVEITEM29", &I::haveItem29}, {"KEY_HAVEITEM30", &I::haveItem30},
    {"KEY_TANAOPEN", &I::tanaopen_In}, {"KEY_TANAOPEN2", &I::tanaopen2_In}, {"KEY_KEY", &I::key_In},
    {"KEY_KEY2", &I::key2_In}, {"KEY_FIRE", &I::fire_In}, {"KEY_FIRE2", &I::fire2_In},
    {"KEY_WATER", &I::water_In}, {"KEY_WATER2", &I::water2_In}, {"KEY_YOGORE", &I::yogore_In},
    {"KEY_TOTTE", &I::totte_In}, {"KEY_TOTTE2", &I::totte2_In}, {"KEY_CANDLE", &I::candle_In},
    {"KEY_TAMA", &I::tama_In}, {"KEY_TAMA2", &I::tama2_In}, {"KEY_TAMA3", &I::tama3_In},
    {"KEY_TAMA4", &I::tama4_In}, {"KEY_TAMA5", &I::tama5_In}, {"KEY_TAMA6", &I::tama6_In},
    {"KEY_TAMA7", &I::tama7_In}, {"KEY_TAMA8", &I::tama8_In}, {"KEY_TAMA9", &I::tama9_In},
    {"KEY_TAMA10", &I::tama10_In}, {"KEY_TAMA11", &I::tama11_In}, {"KEY_TAMA12", &I::tama12_In},
    {"KEY_TAMA13", &I::tama13_In}, {"KEY_TAMA14", &I::tama14_In}, {"KEY_TAMA15", &I::tama15_In},
    Entry("KEY_PANEL1A", &I::Panel1_In, 0), Entry("KEY_PANEL1B", &I::Panel1_In, 1),
    Entry("KEY_PANEL1C", &I::Panel1_In, 2), Entry("KEY_PANEL2A", &I::Panel2_In, 0),
    Entry("KEY_PANEL2B", &I::Panel2_In, 1), Entry("KEY_PANEL2C", &I::Panel2_In, 2),
    {"KEY_RAKUGAKI", &I::rakugaki_In}, {"KEY_NEZI", &I::nezi_In}, {"KEY_NEZI2", &I::nezi2_In},
    {"KEY_WINE", &I::wine_In}, {"KEY_PENTI", &I::penti_In}, {"KEY_KAMI", &I::kami_In}, {"KEY_ORB", &I::Orb_In},
    {"KEY_KORI", &I::Kori_in},
};

// The tick writes "KEY_KORI" (last to be read) right after "KEY_PENTI", ahead of "KEY_KAMI" and "KEY_ORB".
constexpr auto WriteOrder(std::array<Key, std::size(kItemReadKeys)> keys) {
    // Works by position: the last three entries KAMI, ORB, KORI become KORI, KAMI, ORB. A key
    // appended after "KEY_KORI" would be moved instead, so new entries belong before "KEY_KAMI" or
    // this step must change with them.
    std::rotate(keys.end() - 3, keys.end() - 1, keys.end());
    return keys;
}
constexpr auto kItemWriteKeys = WriteOrder(std::to_array(kItemReadKeys));

}  // namespace

// Both spans view constants with static lifetime, so callers may keep them.
std::span<const Key> ItemReadKeys() { return kItemReadKeys; }
std::span<const Key> ItemWriteKeys() { return kItemWriteKeys; }
