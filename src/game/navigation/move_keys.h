#pragma once
// The preference keys MoveManager mirrors: the openings and the house's states.
#include <span>

#include "progress/progress_keys.h"

class MoveManager;

/// MoveManager's 29 keys, read at scene start and written on every frame tick in this order.
std::span<const progress::MirroredKey<MoveManager>> MoveKeys();
