// hearthlight in the browser: the assets and fonts come packed in hearthlight.data, the
// store lives in the page's IndexedDB (mounted at /save by web_runtime.js before main runs)
// and the page's frame loop drives the game.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <memory>

#include "app/game_app.h"
#include "game/game_module.h"
#include "platform/store/atomic_file.h"

namespace {

std::unique_ptr<hl::app::GameApp> app;

// Every save is copied to IndexedDB right after it is written, so a reload finds it.
bool WriteAndSync(const std::string& path, std::string_view bytes, bool backupCurrent, std::string& error) {
    if (!hl::ReplaceFileAtomically(path, bytes, backupCurrent, error)) return false;
    EM_ASM({ Module.hlSyncStorage(); });
    return true;
}

void Turn() { app->BrowserTurn(); }

}  // namespace

// Called by the page when it is hidden or closed: a phone may end a hidden page unasked.
extern "C" EMSCRIPTEN_KEEPALIVE void HlFlushStore() {
    if (app) app->FlushStore();
}

int main() {
    hl::app::Options options;
    options.prefsFile = "/save/progress.prefs";
    options.fontDir = "/fonts";
    // The page's canvas is sized by its style sheet; SDL follows it.
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    options.width = static_cast<int>(width);
    options.height = static_cast<int>(height);
    // The player's system-wide wish for less motion counts as --reduced-motion.
    options.reducedMotion = EM_ASM_INT({
        return window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
    }) != 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "hearthlight: cannot start SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    std::string error;
    app = std::make_unique<hl::app::GameApp>(Hearthlight(), options, "/assets", error, WriteAndSync);
    if (!app->Ready()) {
        std::cerr << "hearthlight: " << error << "\n";
        EM_ASM({ Module.hlFailed(UTF8ToString($0)); }, error.c_str());
        app.reset();
        return 1;
    }
    // The game lives on after main returns, one turn per display frame.
    emscripten_set_main_loop(Turn, 0, 0);
    return 0;
}
