#pragma once
// Which font file draws each of a game's font roles (FontSet), looked for in the folders a
// run names (a folder given on the command line, the game's own assets/fonts), then where
// the system's font packages install them.
#include <map>
#include <string>
#include <vector>

#include "platform/core/font_roles.h"

namespace hl::sdl {

class FontTable {
public:
    /// Finds a file for every role of `fonts` in `dirs` first, then in its system folders.
    static FontTable Find(const FontSet& fonts, const std::vector<std::string>& dirs);

    /// The file for `role` (unknown roles draw as kPlainFont); empty when none was found.
    const std::string& File(const std::string& role) const;
    /// One line per role that has no font file.
    std::vector<std::string> Problems() const;
    std::map<std::string, std::string> files;
    std::vector<std::string> roles;  ///< every role of the game's table, found or not
};

}  // namespace hl::sdl
