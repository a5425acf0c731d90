#pragma once
// Colours as scene files write them: "#rrggbb" or "#rrggbbaa".
#include <optional>
#include <string_view>

#include "platform/core/geometry.h"

namespace hl {

std::optional<Color> ParseColor(std::string_view text);

}  // namespace hl
