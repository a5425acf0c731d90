// hearthlight: the game in a window, headless with a script, or checking its assets.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <iostream>

#include "app/game_app.h"
#include "app/options.h"
#include "app/session.h"
#include "game/game_module.h"
#include "platform/play/game.h"
#include "platform/sdl/asset_check.h"
#include "platform/sdl/gl_probe.h"
#include "platform/sdl/paths.h"
#include "platform/sdl/screen.h"

namespace {

int Check(const hl::play::GameModule& game, const hl::app::Options& options, const std::string& assetDir) {
    hl::ComponentRegistry registry;
    hl::app::RegisterAllComponents(game, registry);
    std::vector<std::string> dirs;
    if (!options.fontDir.empty()) dirs.push_back(options.fontDir);
    dirs.push_back(assetDir + "/fonts");
    auto problems = hl::sdl::CheckAssets(game, registry, assetDir, hl::sdl::FontTable::Find(game.fonts, dirs));
    // The game's own tables are checked against scenes that load.
    if (problems.empty()) problems = HearthlightContentProblems(assetDir);
    for (const auto& p : problems) std::cout << p << "\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const hl::play::GameModule& game = Hearthlight();
    std::string error;
    auto options = hl::app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "hearthlight: " << error << "\n" << hl::app::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << hl::app::Usage();
        return 0;
    }
    std::string assetDir = options->assetDir.empty() ? hl::sdl::FindAssetDirectory(HL_INSTALLED_ASSETS, HL_SOURCE_ASSETS)
                                                     : options->assetDir;
    if (assetDir.empty()) {
        std::cerr << "hearthlight: cannot find the asset folder; give it with --assets DIR\n";
        return 1;
    }
    if (!options->check) {
        // Said before anything starts, so a wrong folder is one clear line.
        options->scene = hl::app::ChooseStartScene(game, assetDir, options->scene, error);
        if (options->scene.empty()) {
            std::cerr << "hearthlight: " << error << "\n";
            return 1;
        }
    }
    // Before SDL starts: a child finds out whether the GL is one that runs on the CPU.
    if (!options->headless && !options->check && !options->software) hl::sdl::StartGlProbe();
    // A headless run needs no display: only what SDL's software renderer uses.
    Uint32 systems = options->headless || options->check ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_Init(systems) != 0) {
        std::cerr << "hearthlight: cannot start SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    if (systems & SDL_INIT_VIDEO) {
        if (std::string problem = hl::sdl::NoDisplayProblem(); !problem.empty()) {
            std::cerr << "hearthlight: " << problem << "\n";
            SDL_Quit();
            return 1;
        }
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    int code;
    if (options->check) {
        code = Check(game, *options, assetDir);
    } else {
        hl::app::GameApp app(game, *options, assetDir, error);
        if (!app.Ready()) {
            std::cerr << "hearthlight: " << error << "\n";
            code = 1;
        } else {
            code = options->headless || !options->scriptFile.empty() ? app.RunScripted() : app.RunWindow();
        }
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return code;
}
