#pragma once
// The preference keys ItemManager mirrors: the items held and the room's states.
#include <span>

#include "progress/progress_keys.h"

class ItemManager;

/// ItemManager's 71 keys in the order scene start reads them.
std::span<const progress::MirroredKey<ItemManager>> ItemReadKeys();
/// The same 71 keys in the order the frame tick writes them ("KEY_KORI" before "KEY_KAMI").
std::span<const progress::MirroredKey<ItemManager>> ItemWriteKeys();
