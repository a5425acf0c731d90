/*
 * Resolves each font role to a file path once, in Find; File and Problems then answer from the
 * stored tables.
 */
#include "platform/sdl/font_table.h"

#include <algorithm>
#include <filesystem>

namespace hl::sdl {

FontTable FontTable::Find(const FontSet& fonts, const std::vector<std::string>& dirs) {
    std::vector<std::string> all = dirs;
    all.insert(all.end(), fonts.systemDirs.begin(), fonts.systemDirs.end());
    FontTable table;
    for (const FontRole& r : fonts.roles) {
        table.roles.push_back(r.name);
        for (const auto& dir : all) {
            // Folders outrank file names: a role's second choice in the first folder beats its
            // first choice in a later one.
            auto hit = std::find_if(r.files.begin(), r.files.end(), [&](const std::string& name) {
                std::error_code ec;
                // The error code overload makes a missing folder a plain miss instead of an
                // exception.
                return std::filesystem::is_regular_file(std::filesystem::path(dir) / name, ec);
            });
            if (hit != r.files.end()) {
                table.files[r.name] = (std::filesystem::path(dir) / *hit).string();
                break;
            }
        }
    }
    return table;
}

const std::string& FontTable::File(const std::string& role) const {
    // Static, so the returned reference stays valid when neither the role nor kPlainFont has a
    // file.
    static const std::string none;
    if (auto it = files.find(role); it != files.end()) return it->second;
    if (auto it = files.find(std::string(kPlainFont)); it != files.end()) return it->second;
    return none;
}

std::vector<std::string> FontTable::Problems() const {
    std::vector<std::string> out;
    for (const std::string& role : roles)
        if (!files.count(role)) out.push_back("no font file for the \"" + role + "\" role");
    return out;
}

}  // namespace hl::sdl
