/*
 * Translates ad modes to names and back through one table, which keeps both directions in step. A
 * mode without a row there gets the name "?" and cannot be parsed.
 */
#include "platform/ads/ad_mode.h"

namespace hl::ads {
namespace {

struct ModeName {
    AdMode mode;
    const char* name;
};

constexpr ModeName kModes[] = {
    {AdMode::Fill, "fill"},
    {AdMode::FailLoad, "fail-load"},
    {AdMode::FailShow, "fail-show"},
    {AdMode::Off, "off"},
};

}  // namespace

std::optional<AdMode> ParseAdMode(std::string_view name) {
    for (const ModeName& m : kModes)
        if (name == m.name) return m.mode;
    return std::nullopt;
}

const char* AdModeName(AdMode mode) {
    for (const ModeName& m : kModes)
        if (m.mode == mode) return m.name;
    return "?";
}

}  // namespace hl::ads
