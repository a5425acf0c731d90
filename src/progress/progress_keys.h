#pragma once
// The two rules every field mirrored under a preference key follows: restored only from
// the stored value 1, written back on every frame tick whether or not it changed; and the
// settings, which a new game keeps. Each component lists its own keys beside it
// (game/navigation/move_keys.h, game/inventory/item_keys.h, title/title_key.h).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/prefs.h"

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

    /// The mirrored integer of `owner`.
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

/// Settings are the player's choices, not progress: each under a key of its own, read
/// and written only when it changes, and kept when a new game wipes the progress.
/// 1 while the game scene's music is switched off (BGMOFF_In of MoveManager).
inline constexpr std::string_view kMusicOffSetting = "SETTING_MUSIC_OFF";
/// 1 while small sparks stay on every control a tap can reach ("show what I can tap").
inline constexpr std::string_view kShowTappableSetting = "SETTING_SHOW_TAPPABLE";
/// Every setting key.
std::span<const std::string_view> SettingKeys();
/// A new game's wipe: deletes every key of the store but the settings.
void WipeProgress(hl::PrefStore& store);

}  // namespace progress
