#pragma once
// The --check of the program: every shipped scene loads and validates, every picture it
// names rasterises with SDL2_image, every sound decodes, and every font role has a font.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/play/game_module.h"
#include "platform/sdl/font_table.h"

namespace hl::sdl {

/// One line per problem of `game`'s scenes in `assetDir`, loaded with the types of
/// `registry` and drawn with `fonts`; empty when everything is sound.
std::vector<std::string> CheckAssets(const play::GameModule& game, const ComponentRegistry& registry,
                                     const std::string& assetDir, const FontTable& fonts);

}  // namespace hl::sdl
