#pragma once
// The command line of the hearthlight program.
#include <optional>
#include <string>
#include <vector>

namespace hl::app {

struct Options {
    int width = 0, height = 0;  ///< --window WxH; 0 picks a size
    bool fullscreen = false;
    bool mute = false;
    bool headless = false;
    bool software = false;
    bool showHotspots = false;
    bool check = false;
    bool help = false;
    bool stats = false;      ///< --stats: print frame times, saves and memory on exit
    bool reducedMotion = false;  ///< --reduced-motion: nothing moves by itself (World::forceReducedMotion)
    std::string prefsFile;   ///< empty: the per-user preference folder
    std::string assetDir;    ///< empty: found beside the program or where it is installed
    std::string fontDir;
    std::string scene;       ///< empty: TitleScene when it exists, else Demo
    std::string scriptFile;
    std::string logFile;
    std::string adsMode = "fill";  ///< fill, fail-load, fail-show or off
};

/// Parses argv[1..]; nullopt with `error` set on a wrong option or value.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

/// The usage text printed by --help and after a wrong option.
std::string Usage();

}  // namespace hl::app
