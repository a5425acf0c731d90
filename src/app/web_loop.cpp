// The window loop of game_app.cpp for the browser: the page calls one turn per display
// frame, so the turn never waits. It runs and draws a frame when one is due; otherwise the
// time since the last turn goes to the store, whose wait and gap decide when it saves, as
// the native loop does while it sleeps.
#include <emscripten.h>

#include "app/game_app.h"
#include "app/idle.h"

namespace hl::app {

void GameApp::BrowserTurn() {
    bool quit = false, redraw = !browserDrawn_;
    SDL_Event e;
    // A page never quits; it is hidden or closed, and web_runtime.js saves then.
    while (SDL_PollEvent(&e)) Handle(e, quit, redraw);
    const double now = SDL_GetTicks64() / 1000.0;
    const double since = browserDrawn_ ? now - lastTurn_ : 0;
    lastTurn_ = now;
    World& world = session_->world();
    NextStep step = ChooseNextStep(world, store_->SecondsToSave(), MotionIn());
    if (effects_ && effects_->Running(world)) step.runFrame = true;  // an effect is drawn on
    // The finding aids move on their own time too (a glow fading, a label due).
    if (step.runFrame || redraw || aids_->SecondsToChange(AidsNow()) == 0) {
        DrawFrame(step.runFrame);
        browserDrawn_ = true;
        // The page hides its loading bar at the first frame; the browser test reads the scene.
        EM_ASM({ Module.hlFrameDrawn(UTF8ToString($0)); }, world.SceneName().c_str());
        return;
    }
    store_->Idle(since);
}

}  // namespace hl::app
