/*
 * Picks a font file per role by searching the caller's folders and then the system's, and keeps
 * the hits in a map. A role without a file is simply absent from the map: File() covers for it
 * with "plain", while Problems() still reports it.
 */
#include "platform/sdl/font_table.h"

#include <algorithm>
#include <filesystem>

namespace hl::sdl {
namespace {

struct RoleFiles {
    const char* role;
    std::vector<const char*> names;
};

const std::vector<RoleFiles>& Roles() {
    // Within one folder, the names are tried in the order listed.
    static const std::vector<RoleFiles> roles = {
        {"festive", {"lobster.otf", "Lobster-Regular.ttf", "Lobster.ttf"}},
        {"plain", {"DejaVuSans.ttf"}},
        {"symbol", {"DejaVuSans.ttf"}},
    };
    return roles;
}

const std::vector<std::string>& SystemDirs() {
    static const std::vector<std::string> dirs = {
        "/usr/share/fonts/opentype/lobster", "/usr/share/fonts/truetype/lobster",
        "/usr/share/fonts/truetype/dejavu", "/usr/local/share/fonts"};
    return dirs;
}

}  // namespace

FontTable FontTable::Find(const std::vector<std::string>& dirs) {
    std::vector<std::string> all = dirs;
    all.insert(all.end(), SystemDirs().begin(), SystemDirs().end());
    FontTable table;
    // Folder order outranks name order: a Lobster.ttf in the first folder beats a lobster.otf in
    // the second.
    for (const auto& r : Roles())
        for (const auto& dir : all) {
            auto hit = std::find_if(r.names.begin(), r.names.end(), [&](const char* name) {
                // With an error code, a folder that is missing or unreadable counts as no match
                // instead of throwing.
                std::error_code ec;
                return std::filesystem::is_regular_file(std::filesystem::path(dir) / name, ec);
            });
            if (hit != r.names.end()) {
                table.files[r.role] = (std::filesystem::path(dir) / *hit).string();
                break;
            }
        }
    return table;
}

const std::string& FontTable::File(const std::string& role) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    if (auto it = files.find(role); it != files.end()) return it->second;
    if (auto it = files.find("plain"); it != files.end()) return it->second;
    return none;
}

std::vector<std::string> FontTable::Problems() const {
    std::vector<std::string> out;
    for (const auto& r : Roles())
        if (!files.count(r.role)) out.push_back(std::string("no font file for the \"") + r.role + "\" role");
    return out;
}

}  // namespace hl::sdl
