/*
 * Asks SDL for the per-user save folder and probes a list of folders for the game's assets. The
 * two functions share no state.
 */
#include "platform/sdl/paths.h"

#include <SDL.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

namespace hl::sdl {
namespace fs = std::filesystem;

std::string PrefDirectory(const std::string& game, std::string& error) {
    char* raw = SDL_GetPrefPath(game.c_str(), game.c_str());
    if (!raw) {
        error = std::string("no preference folder: ") + SDL_GetError();
        return {};
    }
    std::string dir = raw;
    SDL_free(raw);
    // SDL creates it with the default umask; saved games are the player's own business.
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
    // The folder exists even when this fails, so its path is still returned with `error` set: a
    // non-empty result is what tells success.
    if (ec) error = "cannot restrict " + dir + ": " + ec.message();
    return dir;
}

std::string FindAssetDirectory(const std::string& installedDir, const std::string& sourceDir) {
    std::vector<fs::path> candidates;
    if (char* base = SDL_GetBasePath()) {
        fs::path here = base;
        SDL_free(base);
        // With `installedDir` /usr/share/tale, a program in /opt/tale/bin also tries
        // /opt/tale/share/tale. The order matters: the first candidate holding scenes/ wins.
        candidates = {here / "assets", here / ".." / "assets", here / ".." / "share" / fs::path(installedDir).filename()};
    }
    candidates.push_back(installedDir);
    candidates.push_back(sourceDir);
    for (const auto& c : candidates) {
        std::error_code ec;
        if (fs::is_directory(c / "scenes", ec)) return fs::weakly_canonical(c, ec).string();
    }
    return {};
}

}  // namespace hl::sdl
