/*
 * Checks asset paths by their text alone, without touching the disk, and reads whole files under a
 * size limit. The file system queries take an error_code, so a failed query becomes a false result
 * and not an exception.
 */
#include "platform/core/asset_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace hl {

std::string AssetPathProblem(std::string_view rel) {
    if (rel.empty()) return "an empty path";
    std::filesystem::path p(rel);
    bool leaves = p.is_absolute() || p.has_root_name() || rel.find('\\') != std::string_view::npos;
    // Any ".." part is refused, even in "a/../b", which would end up inside the folder.
    for (const auto& part : p) leaves = leaves || part == "..";
    if (leaves) return "path \"" + std::string(rel) + "\" must stay inside the assets folder";
    return "";
}

bool IsRegularFile(const std::string& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

bool ReadRegularFile(const std::string& file, size_t maxBytes, std::string& text, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot be read";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "not a regular file";
        return false;
    }
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > maxBytes) {
        error = "larger than " + std::to_string(maxBytes >> 20) + " MB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    text = std::move(all).str();
    // Checked again because the file may grow between the size query and the read; on this path
    // text already holds what was read.
    if (text.size() > maxBytes) {
        error = "larger than " + std::to_string(maxBytes >> 20) + " MB";
        return false;
    }
    return true;
}

}  // namespace hl
