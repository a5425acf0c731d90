/*
 * Keeps one run of the game going over recording services: opening tears down the old world, makes
 * a new one and settles it, while the store, clock and recordings live on. Taps and the back key
 * are queued first and take effect in the frame run right after. Frames pass through one private
 * step, so the afterFrame hook sees each of them.
 */
#include "platform/play/game.h"

#include <stdexcept>

#include "platform/core/back_key.h"

namespace hl::play {

Game::Game(GameSetup setup) : setup_(std::move(setup)) {
    if (setup_.game.registerComponents) setup_.game.registerComponents(registry_);
    Open();
}

Game::~Game() { EndWorld(); }

void Game::EndWorld() {
    made_.loader.reset();  // the loader refers to the world's libraries
    made_.world.reset();
    ads_.reset();
}

void Game::Open() {
    EndWorld();
    ads_ = std::make_unique<ads::SimulatedAds>(setup_.ads);
    Services services{&store_, &sound_, &browser_, &log_, &clock_, ads_.get()};
    made_ = MakeWorld(services, setup_.assetDir, registry_, setup_.game);
    made_.world->AddOverlay(ads_.get());
    // Set before the scene loads, so errors during loading and the first settling throw as well.
    made_.world->strictErrors = true;
    if (!made_.world->LoadSceneNow(setup_.game.startScene))
        throw std::runtime_error("cannot open the scene \"" + setup_.game.startScene + "\" from " + setup_.assetDir +
                                 (log_.lines.empty() ? std::string() : ": " + log_.lines.front()));
    Settle();
}

void Game::Restore(const Snapshot& snapshot) {
    try {
        RestoreSnapshot(*made_.world, store_, snapshot);
    } catch (const SnapshotMismatch&) {
        Open();
        // This second try stands outside the try block, so a mismatch here goes on to the caller.
        RestoreSnapshot(*made_.world, store_, snapshot);
    }
}

void Game::Restart() {
    store_.Flush();
    Open();
}

std::vector<Control> Game::Controls() const {
    std::vector<Control> out = ReachableControls(*made_.world);
    // A full-screen ad takes every tap, and its close is what a finger can reach there.
    if (std::optional<Rect> close = ads_->CloseShown()) out.push_back({kAdCloseId, nullptr, {close->cx, close->cy}, *close, {}});
    return out;
}

void Game::Tap(const Control& control) { TapAt(control.point); }

bool Game::Tap(const std::string& id) {
    // The list is made afresh, so the id is matched against the world as it stands now, and the
    // close of an ad can be tapped by its id too.
    for (const Control& c : Controls())
        if (c.id == id) {
            Tap(c);
            return true;
        }
    return false;
}

std::string Game::TapObject(const GameObject& object) {
    Vec2 point;
    std::string why = AimAt(*made_.world, object, point);
    if (why.empty()) TapAt(point);
    return why;
}

void Game::RunFrame() {
    made_.world->RunFrame();
    if (afterFrame) afterFrame(*made_.world);
}

void Game::TapAt(Vec2 point) {
    made_.world->QueueTap(point);
    RunFrame();
}

void Game::PressBack() {
    PressBackKey(*made_.world);
    RunFrame();
}

void Game::Frames(int n) {
    for (int i = 0; i < n; ++i) RunFrame();
}

Settled Game::Settle(int maxFrames) {
    Settled s;
    // A world that is calm already runs no frame and reports 0.
    while (s.frames < maxFrames && made_.world->Busy()) {
        RunFrame();
        ++s.frames;
    }
    // Asked again because the last frame allowed may be the one that brought calm.
    s.calm = !made_.world->Busy();
    return s;
}

}  // namespace hl::play
