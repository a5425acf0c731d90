#pragma once
// What the engine reads of an SVG before the rasteriser sees it: that the file is whole
// (its tags balance under one closed <svg> root, so a truncated file is refused rather than
// drawn half) and its natural size.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/geometry.h"

namespace hl {

struct SvgFault {
    int line = 0;  ///< 1-based
    std::string message;
};

/// Nothing when the tags of `text` balance under one closed <svg> root.
std::optional<SvgFault> SvgStructureFault(std::string_view text);

/// The natural size of the root <svg>: its width and height, or else its viewBox.
std::optional<Vec2> SvgSize(std::string_view text);

}  // namespace hl
