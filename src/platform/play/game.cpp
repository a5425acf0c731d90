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
}

void Game::Open() {
    EndWorld();
    Services services{&store_, &sound_, &browser_, &log_, &clock_};
    made_ = MakeWorld(services, setup_.assetDir, registry_, setup_.game);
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
        RestoreSnapshot(*made_.world, store_, snapshot);
    }
}

void Game::Restart() {
    store_.Flush();
    Open();
}

void Game::Tap(const Control& control) { TapAt(control.point); }

bool Game::Tap(const std::string& id) {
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
    while (s.frames < maxFrames && made_.world->Busy()) {
        RunFrame();
        ++s.frames;
    }
    s.calm = !made_.world->Busy();
    return s;
}

}  // namespace hl::play
