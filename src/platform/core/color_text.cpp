/*
 * Turns two hex digits at a time into a channel from 0 to 1: "#ff8000" gives 1, about 0.502 and 0,
 * with alpha left at 1.
 */
#include "platform/core/color_text.h"

#include <charconv>

namespace hl {

std::optional<Color> ParseColor(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        auto [end, err] = std::from_chars(text.data() + 1 + i, text.data() + 3 + i, value, 16);
        // from_chars stops quietly at a bad digit, so "1g" is caught only by the end check.
        if (err != std::errc() || end != text.data() + 3 + i) return std::nullopt;
        parts[i / 2] = static_cast<float>(value) / 255.f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace hl
