#pragma once
// The --check of the program: every shipped scene loads and validates, every picture it
// names rasterises with SDL2_image, every sound decodes, and every font role has a font.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/scene/scene_loader.h"
#include "platform/sdl/font_table.h"

namespace hl::sdl {

/// One line per problem; empty when everything is sound. `prepare` adds the game's
/// placements to each loader.
std::vector<std::string> CheckAssets(const ComponentRegistry& registry, const std::string& assetDir,
                                     const FontTable& fonts, const std::function<void(SceneLoader&)>& prepare);

}  // namespace hl::sdl
