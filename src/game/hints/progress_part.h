#pragma once
// The progress part of a store: the keys a continue restores (game/navigation/move_keys.h,
// game/inventory/item_keys.h) and nothing else, so the title's mark and the settings
// leave it alone. The hint table knows its rows by it (hint_table.h), and the solver
// tells its states' stores by it.
#include <span>
#include <string>
#include <string_view>

#include "platform/core/prefs.h"

namespace hints {

/// The progress keys in the table's order: MoveManager's, then ItemManager's in the
/// order scene start reads them.
std::span<const std::string_view> ProgressKeys();

/// The progress part of `store` as a continue restores it: one character per
/// ProgressKeys() entry, '1' where the store holds 1 and '0' for anything else (absent,
/// 0 or another number: a restore reads only 1).
std::string ProgressOf(const hl::PrefStore& store);

}  // namespace hints
