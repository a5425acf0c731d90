#pragma once
// Pictures are assets with identity: the same path always yields the same Picture, so
// components recognise a dial's or a page's state by comparing picture pointers.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/font_roles.h"
#include "platform/core/geometry.h"

namespace hl {

/// One line of text laid over a composed picture's base.
struct PictureTextLine {
    std::string text;
    std::string font{kPlainFont};  ///< font role, one of the game's (font_roles.h)
    float size = 28;             ///< in the picture's own units
    Color color{0.1f, 0.08f, 0.06f, 1};
    float x = 0, y = 0;          ///< top-left corner of the line's box, in picture units (y down)
    float width = 0;             ///< wrap width; 0 means no wrapping
    /// With a width: the distance from one line's baseline to the next, so the lines sit
    /// on a page's ruling; `y` is then the first line's baseline. 0: the font's own line
    /// spacing, from the box's top at `y`.
    float pitch = 0;
    std::string align = "left";  ///< "left", "center" or "right" within `width`
};

/// A picture asset. For an SVG or PNG `base` is the file itself; for a composed picture
/// (a small YAML file) `base` is the SVG it lays its text lines over.
struct Picture {
    std::string path;   ///< asset path as named by scenes, relative to the asset root
    std::string base;   ///< asset path of the image that is drawn first
    float width = 0;    ///< natural size in canvas units
    float height = 0;
    std::vector<PictureTextLine> lines;
};

using PictureRef = const Picture*;

/// Reads pictures from an asset root and hands out one Picture per path.
class PictureLibrary {
public:
    explicit PictureLibrary(std::string assetRoot);

    /// The picture at `path` (relative to the asset root), loading its description on first
    /// use. Returns nullptr and sets `error` when the file is missing or unreadable.
    PictureRef Get(const std::string& path, std::string* error = nullptr);
    const std::string& AssetRoot() const { return root_; }
    /// Every picture handed out so far, in path order.
    std::vector<PictureRef> All() const;

    /// The font roles text may name, in pictures and (asked by the scene load) in scene
    /// texts: the game's table (FontSet::Names). kPlainFont alone until set, or when set
    /// to none.
    void SetFontRoles(std::vector<std::string> roles);
    /// Empty when `role` is one of them, else the fault: font "x" must be one of plain, ...
    std::string FontProblem(std::string_view role) const;

private:
    std::string root_;
    std::vector<std::string> fontRoles_{std::string(kPlainFont)};
    std::map<std::string, std::unique_ptr<Picture>> pictures_;
};

/// The role of a picture in a cycle: its file stem after the last underscore
/// ("pictures/house/dial_star.svg" is "star", "pips_05.svg" is "05"); empty for none.
std::string_view PictureRole(PictureRef picture);

/// The natural size of an SVG (from width/height or the viewBox) or a PNG (from its header).
std::optional<Vec2> ReadImageSize(const std::string& file, std::string* error);

}  // namespace hl
