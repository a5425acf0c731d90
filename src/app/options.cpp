/*
 * Turns the command line into an Options value or a single error message. Two tables map option
 * names to the fields they fill, so one loop serves both the switches and the options that take a
 * value; --window stands apart because its value fills two numbers. The ad mode and scene name are
 * checked after the loop, so only the last value given for each counts.
 */
#include "app/options.h"

#include <map>
#include <regex>

#include "app/session.h"

namespace hl::app {
namespace {

// The whole text must match, and the limit of five digits keeps stoi within an int. 540x960 gives
// 540 and 960; 50x960 matches but falls below 64. By then w and h are already overwritten, so they
// count only when the result is true.
bool ParseSize(const std::string& text, int& w, int& h) {
    static const std::regex size(R"(([0-9]{2,5})x([0-9]{2,5}))");
    std::smatch m;
    if (!std::regex_match(text, m, size)) return false;
    w = std::stoi(m[1]);
    h = std::stoi(m[2]);
    return w >= 64 && h >= 64 && w <= 16384 && h <= 16384;
}

}  // namespace

// Nothing ties this text to the tables in ParseOptions: a new option has to be entered in both.
std::string Usage() {
    return "usage: hearthlight [options]\n"
           "  --window WxH       window (or headless surface) size in pixels, e.g. 540x960\n"
           "  --fullscreen       start fullscreen (F11 toggles)\n"
           "  --mute             play no sound\n"
           "  --prefs FILE       the saved-progress file (default: the per-user preference folder)\n"
           "  --assets DIR       the asset folder (default: beside the program, then the installed one)\n"
           "  --fonts DIR        look for font files here first\n"
           "  --scene NAME       the first scene (default: TitleScene, else Demo)\n"
           "  --headless         no window: frames are drawn into memory\n"
           "  --script FILE      run a script of taps and checks (see docs/script.md)\n"
           "  --show-hotspots    outline every control a tap can reach\n"
           "  --log FILE         also append the debug log to FILE\n"
           "  --ads MODE         simulated ads: fill, fail-load, fail-show or off\n"
           "  --software         use the software renderer in the window too\n"
           "  --check            validate every scene and the pictures and sounds they name\n"
           "  --stats            on exit, print frame times, frames drawn, saves and peak memory\n"
           "  --reduced-motion   nothing moves by itself: no ambient motion, no drawn effects\n"
           "  -h, --help         show this text\n"
           "keys: Escape or the back key closes the topmost open thing (an ad that can be closed,\n"
           "  a walkthrough page, the walkthrough offer, the menu, the item close-up), and with\n"
           "  nothing open goes back as the back control does; F11 toggles fullscreen\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    // Both tables point into this call's own o, so they must be built anew on each call and cannot
    // be static like the pattern above.
    const std::map<std::string, bool*> flags = {
        {"--fullscreen", &o.fullscreen}, {"--mute", &o.mute},     {"--headless", &o.headless},
        {"--software", &o.software},     {"--check", &o.check},   {"--show-hotspots", &o.showHotspots},
        {"--help", &o.help},             {"-h", &o.help},
        {"--stats", &o.stats},           {"--reduced-motion", &o.reducedMotion}};
    const std::map<std::string, std::string*> values = {
        {"--prefs", &o.prefsFile}, {"--assets", &o.assetDir},   {"--fonts", &o.fontDir}, {"--scene", &o.scene},
        {"--script", &o.scriptFile}, {"--log", &o.logFile}, {"--ads", &o.adsMode}};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --help is a switch like the others: parsing goes on after it, and a wrong option further
        // along still returns an error.
        if (auto f = flags.find(a); f != flags.end()) {
            *f->second = true;
            continue;
        }
        bool takesValue = a == "--window" || values.count(a);
        if (!takesValue) {
            error = "unknown option " + a;
            return std::nullopt;
        }
        // An empty argument counts as missing, but one that looks like an option is taken as the
        // value: --log --mute logs to a file named --mute.
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = a + " needs a value";
            return std::nullopt;
        }
        // Stepping i here keeps the loop from reading the value as an option.
        const std::string& v = args[++i];
        if (a == "--window") {
            if (!ParseSize(v, o.width, o.height)) {
                error = "--window wants WIDTHxHEIGHT in pixels (64 to 16384), not " + v;
                return std::nullopt;
            }
        } else {
            *values.at(a) = v;
        }
    }
    if (o.adsMode != "fill" && o.adsMode != "fail-load" && o.adsMode != "fail-show" && o.adsMode != "off") {
        error = "--ads wants fill, fail-load, fail-show or off, not " + o.adsMode;
        return std::nullopt;
    }
    // An empty name passes, leaving the choice to ChooseStartScene.
    if (!o.scene.empty() && !IsSceneName(o.scene)) {
        error = "--scene wants the name of a scene file at the top of scenes/ (letters, digits, _), not " + o.scene;
        return std::nullopt;
    }
    return o;
}

}  // namespace hl::app
