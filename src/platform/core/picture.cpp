/*
 * Loads picture descriptions and keeps one per path for the life of the library.
 * PictureLibrary::Get checks the path, lets Composer parse a YAML picture into a base and text
 * lines, measures the base with ImageSize, and stores the result once all of that has succeeded.
 * Failures travel back as false, nullopt or nullptr, with the message written through an `error`
 * pointer that may be null. Font roles are checked while a composed picture is parsed, so
 * SetFontRoles has to come before the pictures that use those roles.
 */
#include "platform/core/picture.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <cstdint>

#include "platform/core/asset_files.h"
#include "platform/core/color_text.h"
#include "platform/core/strict_yaml.h"
#include "platform/core/svg_text.h"

namespace hl {
namespace {

// The length test must come first: for a string shorter than the tail the unsigned subtraction
// would wrap to a huge offset.
bool EndsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads the size from the header without decoding the image. The first 24 bytes suffice: signature
// (8), chunk length (4), chunk type (4), width (4) and height (4).
std::optional<Vec2> PngSize(std::string_view bytes) {
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    // PNG stores numbers with the highest byte first: 00 00 02 D0 is 2 * 256 + 208 = 720. The cast
    // through unsigned char stops bytes from 0x80 up being sign-extended.
    auto be32 = [&](size_t at) {
        auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
        return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
    };
    return Vec2{static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

// A composed picture's faults name its own file, line and column, as scene files do.
struct Composer {
    // The members are borrowed, so a Composer must not outlive the call that made it; Get uses it
    // as a temporary.
    const std::string& path;
    std::string* error;
    const PictureLibrary& library;

    bool Fail(const YAML::Mark& mark, const std::string& message) const {
        if (error) *error = path + ":" + std::to_string(mark.line + 1) + ":" + std::to_string(mark.column + 1) + ": " + message;
        return false;
    }
    bool Text(const YAML::Node& n, const std::string& what, std::string& out) const {
        if (!n.IsScalar()) return Fail(n.Mark(), what + " must be text");
        out = n.Scalar();
        return true;
    }
    bool Number(const YAML::Node& n, const std::string& what, float low, float high, float& out) const {
        try {
            // Thrown to share the handler below, so a list or map and text that is no number give
            // the same message.
            if (!n.IsScalar()) throw YAML::Exception(n.Mark(), "");
            out = n.as<float>();
        } catch (const YAML::Exception&) {
            return Fail(n.Mark(), what + " must be a number");
        }
        // YAML can spell NaN, which passes both range comparisons, so it needs the isfinite test.
        // `out` has already been overwritten when this fails; callers drop the whole picture then.
        if (!std::isfinite(out) || out < low || out > high)
            return Fail(n.Mark(), what + " must be a number from " + std::to_string(int(low)) + " to " + std::to_string(int(high)));
        return true;
    }
    // The list of names is built while searching, so it is complete by the time the loop ends
    // without a match.
    bool OneOf(const YAML::Node& n, const std::string& what, std::initializer_list<const char*> allowed, std::string& out) const {
        if (!Text(n, what, out)) return false;
        std::string names;
        for (const char* a : allowed) {
            if (out == a) return true;
            names += names.empty() ? a : std::string(", ") + a;
        }
        return Fail(n.Mark(), what + " \"" + out + "\" must be one of " + names);
    }
    bool Font(const YAML::Node& n, std::string& out) const {
        if (!Text(n, "font", out)) return false;
        std::string problem = library.FontProblem(out);
        return problem.empty() || Fail(n.Mark(), problem);
    }
    // Fills in the keys that are present and leaves the others at the defaults of PictureTextLine.
    // The first fault ends the reading, and an unknown key is a fault too, so a misspelt key is
    // reported instead of ignored.
    bool Line(const YAML::Node& l, PictureTextLine& line) const {
        if (!l.IsMap()) return Fail(l.Mark(), "a line is a map of text, font, size, color, x, y, width, pitch, align");
        for (const auto& kv : l) {
            const std::string key = kv.first.Scalar();
            const YAML::Node& v = kv.second;
            bool ok = true;
            if (key == "text") ok = Text(v, "text", line.text);
            else if (key == "font") ok = Font(v, line.font);
            else if (key == "align") ok = OneOf(v, "align", {"left", "center", "right"}, line.align);
            else if (key == "size") ok = Number(v, "size", 1, 512, line.size);
            else if (key == "x") ok = Number(v, "x", -kMaxExtent, kMaxExtent, line.x);
            else if (key == "y") ok = Number(v, "y", -kMaxExtent, kMaxExtent, line.y);
            else if (key == "width") ok = Number(v, "width", 0, kMaxExtent, line.width);
            else if (key == "pitch") ok = Number(v, "pitch", 0, kMaxExtent, line.pitch);
            else if (key == "color") {
                std::string text;
                // A value that is not text ends up here as well; the colour message then replaces
                // the one Text wrote.
                auto c = Text(v, "color", text) ? ParseColor(text) : std::nullopt;
                if (!c) return Fail(v.Mark(), "color must be #rrggbb or #rrggbbaa");
                line.color = *c;
            } else return Fail(kv.first.Mark(), "unknown key \"" + key + "\" in a line");
            // The helper that failed has already written the message with its position.
            if (!ok) return false;
        }
        return true;
    }
    // Expects `pic.base` to hold the picture's own path and replaces it with the one from the
    // file. On failure `pic` may be partly filled, so the caller has to discard it.
    bool Compose(const std::string& text, Picture& pic) const {
        YAML::Node doc;
        std::vector<YamlFault> faults;
        // Relies on LoadStrictYaml putting at least one entry in `faults` whenever it returns
        // false.
        if (!LoadStrictYaml(text, doc, faults)) return Fail(faults[0].mark, faults[0].message);
        if (!doc.IsMap() || !doc["base"]) return Fail(doc.Mark(), "a composed picture is a map with a 'base'");
        for (const auto& kv : doc) {
            const std::string key = kv.first.Scalar();
            if (key == "base") {
                if (!Text(kv.second, "base", pic.base)) return false;
                // ImageSize joins the base to the asset root without going through Get, so the
                // path check has to be made here.
                if (auto outside = AssetPathProblem(pic.base); !outside.empty()) return Fail(kv.second.Mark(), "base " + outside);
                // Keeps composition one level deep: the base is measured as an image file, and its
                // own text lines would not be read.
                if (EndsWith(pic.base, ".yaml")) return Fail(kv.second.Mark(), "base must be an SVG or PNG picture");
            } else if (key == "lines") {
                if (!kv.second.IsSequence()) return Fail(kv.second.Mark(), "lines must be a list");
                if (kv.second.size() > kMaxListEntries) return Fail(kv.second.Mark(), "too many lines");
                for (const auto& l : kv.second) {
                    PictureTextLine line;
                    if (!Line(l, line)) return false;
                    pic.lines.push_back(std::move(line));
                }
            } else {
                return Fail(kv.first.Mark(), "unknown key \"" + key + "\" in a composed picture");
            }
        }
        return true;
    }
};

}  // namespace

/// ReadImageSize of `root`/`path`, naming `path` in messages.
std::optional<Vec2> ImageSize(const std::string& root, const std::string& path, std::string* error);

std::optional<Vec2> ReadImageSize(const std::string& file, std::string* error) { return ImageSize("", file, error); }

// The suffix picks the reader: ".png" goes by the header, and any other name is treated as SVG,
// whose structure is checked before its size is asked for. An empty root uses `path` as it stands,
// which is how ReadImageSize passes a plain file name.
std::optional<Vec2> ImageSize(const std::string& root, const std::string& path, std::string* error) {
    const std::string& file = path;
    std::string bytes, why;
    if (!ReadRegularFile(root.empty() ? path : root + "/" + path, kMaxTextFileBytes, bytes, why)) {
        if (error) *error = "cannot read picture file " + file + ": " + why;
        return std::nullopt;
    }
    std::optional<Vec2> size;
    if (EndsWith(file, ".png")) {
        size = PngSize(bytes);
    } else {
        if (auto fault = SvgStructureFault(bytes)) {
            if (error) *error = file + ":" + std::to_string(fault->line) + ": " + fault->message;
            return std::nullopt;
        }
        size = SvgSize(bytes);
    }
    if (!size) {
        if (error) *error = "cannot tell the size of picture " + file;
        return std::nullopt;
    }
    // NaN would pass all the comparisons, so it is tested for separately. A side of exactly 0 is
    // refused, one of exactly kMaxExtent accepted.
    if (!std::isfinite(size->x) || !std::isfinite(size->y) || size->x <= 0 || size->y <= 0 || size->x > kMaxExtent ||
        size->y > kMaxExtent) {
        if (error) *error = "picture " + file + " is not between 0 and " + std::to_string(int(kMaxExtent)) + " units a side";
        return std::nullopt;
    }
    return size;
}

// The folder is cut off first, so dots and underscores in folder names play no part. Without an
// underscore the whole stem is the role: "a_b/door.svg" gives "door". The view points into the
// picture's own path and is valid as long as the picture is.
std::string_view PictureRole(PictureRef picture) {
    if (!picture) return {};
    std::string_view stem(picture->path);
    if (auto slash = stem.rfind('/'); slash != std::string_view::npos) stem.remove_prefix(slash + 1);
    if (auto dot = stem.rfind('.'); dot != std::string_view::npos) stem = stem.substr(0, dot);
    if (auto underscore = stem.rfind('_'); underscore != std::string_view::npos) stem.remove_prefix(underscore + 1);
    return stem;
}

PictureLibrary::PictureLibrary(std::string assetRoot) : root_(std::move(assetRoot)) {}

// A path already loaded returns the same pointer without touching the disk or `error`. Failed
// loads are not remembered, so a later call tries again.
PictureRef PictureLibrary::Get(const std::string& path, std::string* error) {
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second.get();
    if (auto outside = AssetPathProblem(path); !outside.empty()) {
        if (error) *error = "picture " + outside;
        return nullptr;
    }
    auto pic = std::make_unique<Picture>();
    pic->path = path;
    // Right for a plain SVG or PNG; Compose overwrites it for a composed picture.
    pic->base = path;
    if (EndsWith(path, ".yaml")) {
        // A composed picture: an SVG base with text lines over it.
        std::string text, why;
        if (!ReadRegularFile(root_ + "/" + path, kMaxTextFileBytes, text, why)) {
            if (error) *error = "composed picture " + path + ": " + why;
            return nullptr;
        }
        if (!Composer{path, error, *this}.Compose(text, *pic)) return nullptr;
    }
    // The base alone sets the size; text lines do not enlarge the picture.
    auto size = ImageSize(root_, pic->base, error);
    if (!size) return nullptr;
    pic->width = size->x;
    pic->height = size->y;
    // Stored last, so the map holds no half-loaded picture. The Picture sits behind a unique_ptr,
    // so the address handed out stays the same as more are added.
    return pictures_.emplace(path, std::move(pic)).first->second.get();
}

// Pictures loaded earlier are not checked again against the new roles.
void PictureLibrary::SetFontRoles(std::vector<std::string> roles) {
    fontRoles_ = roles.empty() ? std::vector<std::string>{std::string(kPlainFont)} : std::move(roles);
}

std::string PictureLibrary::FontProblem(std::string_view role) const {
    std::string names;
    for (const std::string& known : fontRoles_) {
        if (role == known) return "";
        names += (names.empty() ? "" : ", ") + known;
    }
    return "font \"" + std::string(role) + "\" must be one of " + names;
}

// The library keeps ownership; the pointers are valid while it lives.
std::vector<PictureRef> PictureLibrary::All() const {
    std::vector<PictureRef> out;
    for (const auto& [path, pic] : pictures_) out.push_back(pic.get());
    return out;
}

}  // namespace hl
