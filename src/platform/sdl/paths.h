#pragma once
// Where the game finds its assets and keeps its saved data.
#include <string>

namespace hl::sdl {

/// The per-user preference folder of the game called `game` (SDL's for an organisation
/// and a program both of that name), created with owner-only rights. Empty with `error`
/// set when there is none.
std::string PrefDirectory(const std::string& game, std::string& error);

/// The asset folder: `assets` beside the program (or share/ and the last name of
/// `installedDir` beside it, an installed tree moved elsewhere), else `installedDir`,
/// else (a build that was never installed) `sourceDir`; empty when none holds scenes/.
std::string FindAssetDirectory(const std::string& installedDir, const std::string& sourceDir);

}  // namespace hl::sdl
