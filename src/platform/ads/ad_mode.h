#pragma once
// How the simulated ad platform behaves, by the names the command line uses.
#include <optional>
#include <string_view>

namespace hl::ads {

enum class AdMode {
    Fill,      ///< every ad loads and shows
    FailLoad,  ///< every load fails
    FailShow,  ///< ads load, but a full-screen ad fails when shown
    Off,       ///< no ad is ever served: loads never finish, nothing is drawn
};

/// "fill", "fail-load", "fail-show" or "off"; nothing for any other text.
std::optional<AdMode> ParseAdMode(std::string_view name);
const char* AdModeName(AdMode mode);

}  // namespace hl::ads
