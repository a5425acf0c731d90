// The values scene files write, each read with its bounds and a message naming what it
// is for: numbers, lists of numbers, colours, pictures, sounds, and {from..to} ranges.
#include <cmath>
#include <regex>
#include <sstream>

#include "platform/core/asset_files.h"
#include "platform/core/color_text.h"
#include "platform/scene/scene_build.h"

namespace hl {

// Turns "a{08..11}.png" into a08.png, a09.png, a10.png and a11.png. Text without a range comes
// back as a list of one. Only the first range is expanded, and a later one stays in the suffix as
// written. An empty result goes with a message in `error`, which is otherwise left alone.
std::vector<std::string> ExpandRange(const std::string& text, std::string& error) {
    static const std::regex range(R"(\{(\d+)\.\.(\d+)\})");
    // The regex engine recurses per character; no asset path comes near this.
    constexpr size_t kMaxPath = 1024;
    if (text.size() > kMaxPath) {
        error = "more than " + std::to_string(kMaxPath) + " characters";
        return {};
    }
    std::smatch m;
    if (!std::regex_search(text, m, range)) return {text};
    // Six digits at most, so the numbers parse and the count below is exact.
    if (m[1].length() > 6 || m[2].length() > 6 || std::stoi(m[2]) < std::stoi(m[1]) ||
        static_cast<size_t>(std::stoi(m[2]) - std::stoi(m[1])) >= kMaxListEntries) {
        // The difference tested above is one less than the number of entries, so `>=` already
        // refuses one entry too many, while {5..5} passes as a single entry.
        error = "the range in \"" + text + "\" must name 1 to " + std::to_string(kMaxListEntries) + " entries";
        return {};
    }
    int from = std::stoi(m[1]), to = std::stoi(m[2]);
    // The first number sets the padding: {08..11} starts at "08", {8..11} at "8". Longer numbers
    // are never cut.
    size_t width = m[1].length();
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) {
        std::string n = std::to_string(i);
        if (n.size() < width) n.insert(0, width - n.size(), '0');
        out.push_back(m.prefix().str() + n + m.suffix().str());
    }
    return out;
}

// Both limits are allowed values. `out` is written before the test, so after a false result it may
// hold the refused number. YAML can write infinities and NaN, which isfinite turns away.
bool SceneBuild::Bounded(const YAML::Node& n, const std::string* file, const std::string& what, float low, float high,
                         float& out) {
    if (!Scalar(n, file, what, out)) return false;
    if (std::isfinite(out) && out >= low && out <= high) return true;
    std::ostringstream range;
    range << what << " must be from " << low << " to " << high;
    Problem({file, n.Mark()}, range.str());
    return false;
}

// Appends to `out`, so callers pass an empty vector. It stops at the first bad number, leaving
// those before it in `out`, so only a true result makes the contents usable.
bool SceneBuild::Numbers(const YAML::Node& n, const std::string* file, const std::string& what, size_t minCount,
                         size_t maxCount, float low, float high, std::vector<float>& out) {
    if (!n.IsSequence() || n.size() < minCount || n.size() > maxCount) {
        Problem({file, n.Mark()}, what + " must be a list of " + std::to_string(minCount) +
                                      (minCount == maxCount ? "" : " or " + std::to_string(maxCount)) + " numbers");
        return false;
    }
    for (const auto& v : n) {
        float f;
        if (!Bounded(v, file, what, low, high, f)) return false;
        out.push_back(f);
    }
    return true;
}

std::optional<Color> SceneBuild::ColorValue(const YAML::Node& n, const std::string* file) {
    std::string text;
    if (!Scalar(n, file, "a colour", text)) return std::nullopt;
    auto c = ParseColor(text);
    if (!c) Problem({file, n.Mark()}, "colour \"" + text + "\" must be #rrggbb or #rrggbbaa");
    return c;
}

// "none" is a valid choice that gives a null picture and returns true. Callers must therefore
// judge success by the result, not by the pointer.
bool SceneBuild::PictureValue(const YAML::Node& n, const Where& at, const std::string& what, PictureRef& out) {
    std::string path;
    if (!Scalar(n, at.file, what, path)) return false;
    if (path == "none") {
        out = nullptr;
        return true;
    }
    std::string error;
    out = loader_.pictures_.Get(path, &error);
    if (!out) Problem(at, error);
    return out != nullptr;
}

// Has no word for silence: "none" is looked up like any other path.
bool SceneBuild::SoundValue(const YAML::Node& n, const Where& at, const std::string& what, SoundRef& out) {
    std::string path;
    if (!Scalar(n, at.file, what, path)) return false;
    std::string error;
    out = loader_.sounds_.Get(path, &error);
    if (!out) Problem(at, error);
    return out != nullptr;
}

}  // namespace hl
