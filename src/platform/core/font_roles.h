#pragma once
// Font roles: the names texts and composed pictures give their font (`font: plain`). The
// engine knows one, the plain role a text that names none draws in; a game's table names
// every role its scenes use and the font files that draw each (GameModule::fonts).
#include <string>
#include <string_view>
#include <vector>

namespace hl {

/// The role a text that names no font draws in, and the one an unknown role falls back
/// to when drawn; every game's table holds it.
inline constexpr std::string_view kPlainFont = "plain";

/// One font role and the file names that can draw it, the first one found winning.
struct FontRole {
    std::string name;
    std::vector<std::string> files;
};

/// A game's fonts: its roles, and where the system's font packages install their files.
struct FontSet {
    std::vector<FontRole> roles;
    /// Searched after the folders a run names (the command line's, the assets' fonts/).
    std::vector<std::string> systemDirs;

    /// The roles' names, in the table's order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const FontRole& r : roles) names.push_back(r.name);
        return names;
    }
};

}  // namespace hl
