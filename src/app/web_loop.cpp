// The window loop of game_app.cpp for the browser: the page calls one turn per display
// frame, so the turn never waits. It runs and draws a frame when one is due, and otherwise
// keeps the native loop's idle rule: a changed store is written once nothing has happened
// for the wait ChooseNextStep gives.
#include <emscripten.h>

#include "app/game_app.h"
#include "app/idle.h"

namespace hl::app {

void GameApp::BrowserTurn() {
    bool quit = false, redraw = !browserDrawn_, input = false;
    SDL_Event e;
    // A page never quits; it is hidden or closed, and web_runtime.js saves then.
    while (SDL_PollEvent(&e)) {
        input = true;
        Handle(e, quit, redraw);
    }
    const double now = SDL_GetTicks64() / 1000.0;
    World& world = session_->world();
    NextStep step = ChooseNextStep(world, StoreUnsaved());
    if (step.runFrame || redraw) {
        if (step.runFrame) world.RunFrame();
        drawer_->Draw(world);
        drawer_->Present();
        browserDrawn_ = true;
        idleSince_ = now;
        // The page hides its loading bar at the first frame; the browser test reads the scene.
        EM_ASM({ Module.hlFrameDrawn(UTF8ToString($0)); }, world.SceneName().c_str());
        return;
    }
    if (input || step.waitSeconds < 0 || now - idleSince_ < step.waitSeconds) {
        if (input) idleSince_ = now;
        return;
    }
    if (StoreUnsaved()) store_->Flush();
    idleSince_ = now;
}

}  // namespace hl::app
