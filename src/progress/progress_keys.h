#pragma once
// The one list of preference keys the game uses, with the field each key mirrors, and
// the two rules every mirrored field follows: restored only from the stored value 1,
// written back on every frame tick whether or not it changed.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/store/pref_store.h"

class MoveManager;
class ItemManager;
class TitleManager;

namespace progress {

/// One preference key and the integer field (or list entry) of `T` it mirrors.
template <class T>
struct MirroredKey {
    /// The store key, "KEY_" and an upper-case name.
    std::string_view key;
    /// The mirrored plain field; null when the key mirrors a list entry.
    int32_t T::*field = nullptr;
    /// The mirrored list (with `entry`); used when `field` is null.
    std::vector<int32_t> T::*list = nullptr;
    /// Index into `list`.
    std::size_t entry = 0;

    int32_t& In(T& owner) const { return field ? owner.*field : (owner.*list)[entry]; }
};

/// Only the stored value 1 sets a field to 1; absent keys, 0 and foreign values leave it.
template <class T>
void Restore(const hl::PrefStore& store, std::span<const MirroredKey<T>> keys, T& owner) {
    for (const MirroredKey<T>& k : keys)
        if (store.GetInt(k.key, 0) == 1) k.In(owner) = 1;
}

/// Writes every field's current value under its key, unconditionally.
template <class T>
void Save(hl::PrefStore& store, std::span<const MirroredKey<T>> keys, T& owner) {
    for (const MirroredKey<T>& k : keys) store.SetInt(k.key, k.In(owner));
}

/// "KEY_DATE2", mirroring `Date2` of TitleManager.
extern const MirroredKey<TitleManager> kTitleKey;
/// MoveManager's 29 keys, read and written in this order.
std::span<const MirroredKey<MoveManager>> MoveKeys();
/// ItemManager's 71 keys in the order scene start reads them.
std::span<const MirroredKey<ItemManager>> ItemReadKeys();
/// ItemManager's 71 keys in the order the frame tick writes them ("KEY_KORI" before "KEY_KAMI").
std::span<const MirroredKey<ItemManager>> ItemWriteKeys();
/// All 101 key names: the title key, MoveManager's, then ItemManager's in read order.
std::vector<std::string_view> AllKeyNames();

/// Settings are the player's choices, not progress: each under a key of its own, read
/// and written only when it changes, and kept when a new game wipes the progress.
/// 1 while the game scene's music is switched off (BGMOFF_In of MoveManager).
inline constexpr std::string_view kMusicOffSetting = "SETTING_MUSIC_OFF";
/// Every setting key.
std::span<const std::string_view> SettingKeys();
/// A new game's wipe: deletes every key of the store but the settings.
void WipeProgress(hl::PrefStore& store);

void RestoreMoveManager(const hl::PrefStore& store, MoveManager& m);
void SaveMoveManager(hl::PrefStore& store, MoveManager& m);
void RestoreItemManager(const hl::PrefStore& store, ItemManager& im);
void SaveItemManager(hl::PrefStore& store, ItemManager& im);

}  // namespace progress
