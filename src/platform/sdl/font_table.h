#pragma once
// Which font file draws each font role: "festive" (Lobster), "plain" and "symbol"
// (DejaVu Sans), looked for in a folder given on the command line, then the game's own
// assets/fonts, then where Debian's font packages install them.
#include <map>
#include <string>
#include <vector>

namespace hl::sdl {

class FontTable {
public:
    /// Finds a file for every role in `dirs` first, then the system's font folders.
    static FontTable Find(const std::vector<std::string>& dirs);

    /// The file for `role` (unknown roles draw as "plain"); empty when none was found.
    const std::string& File(const std::string& role) const;
    /// One line per role that has no font file.
    std::vector<std::string> Problems() const;
    std::map<std::string, std::string> files;
};

}  // namespace hl::sdl
