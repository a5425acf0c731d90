#pragma once
// The names table (name_table.h) as the label by the pointer and the keyboard focus ask
// it: a control object's name in the world shown. Pickups take their item's name from the
// scene's ItemManager, so the table is read again once a world has one.
#include <string>

#include "platform/play/game_module.h"

/// The namer of the controls of the assets in `assetDir`. A table that cannot be read
/// names nothing (`hearthlight --check` reports why).
hl::play::ControlNamer MakeControlNamer(std::string assetDir);
