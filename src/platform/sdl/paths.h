#pragma once
// Where the game finds its assets and keeps its saved data.
#include <string>

namespace hl::sdl {

/// The per-user preference folder ("Hearthlight"), created with owner-only rights.
/// Empty with `error` set when there is none.
std::string PrefDirectory(std::string& error);

/// The asset folder: `assets` beside the program, else `installedDir`, else (a build
/// that was never installed) `sourceDir`; empty when none holds scenes/.
std::string FindAssetDirectory(const std::string& installedDir, const std::string& sourceDir);

}  // namespace hl::sdl
