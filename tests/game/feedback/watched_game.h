#pragma once
// The shipped game on its game scene, its frames watched for effects as the program
// watches them (game_app.cpp): what the taps meet before each frame, what changed after.
#include <string>

#include "game/feedback/feedback_rules.h"
#include "game/game_module.h"
#include "game/inventory/item_manager.h"
#include "game/locks/button_pass_manager.h"
#include "game/navigation/move_manager.h"
#include "platform/core/component_lookup.h"
#include "platform/play/controls.h"
#include "platform/play/game.h"
#include "progress/progress_keys.h"
#include "support/test_world.h"

namespace hl::test {

class WatchedGame {
public:
    /// `watched` false: the same game played without a watch, to compare with.
    explicit WatchedGame(bool watched = true, bool reducedMotion = false) : watched_(watched) {
        if (reducedMotion) game.Store().SetInt(progress::kReducedMotionSetting, 1);
        game.world().LoadSceneNow("GameScene");
        Run(60);
    }

    void Frame() {
        World& w = game.world();
        if (watched_) watch.Before(w);
        const size_t played = game.Sound().played.size();
        w.RunFrame();
        if (watched_) watch.After(w, game.Sound().played.size() != played);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    void RunSeconds(double seconds) { Run(static_cast<int>(seconds * 60 + 0.5)); }

    /// Taps the object where a finger reaches it and runs one frame; false when it cannot.
    bool Tap(const std::string& name) {
        GameObject* o = game.world().Find(name);
        Vec2 point;
        if (!o || !play::AimAt(game.world(), *o, point).empty()) return false;
        game.world().QueueTap(point);
        Frame();
        return true;
    }
    /// Shows a view as the board table places it, and lets it settle.
    void Show(const std::string& view) {
        Move().wallNo = view;
        Move().Display();
        Run(30);
    }

    MoveManager& Move() { return *FindComponent<MoveManager>(game.world()); }
    ItemManager& Items() { return *FindComponent<ItemManager>(game.world()); }
    ButtonPassManager& Locks() { return *FindComponent<ButtonPassManager>(game.world()); }
    const Effects& Drawn() const { return watch.Drawn(); }
    /// The running effect of `kind`, or nullptr.
    const Effect* Running(EffectKind kind) {
        for (const Effect& e : watch.Drawn().All())
            if (e.kind == kind && game.world().Now() < e.start + e.seconds) return &e;
        return nullptr;
    }
    const GameObject* Object(const std::string& name) { return game.world().Find(name); }

    play::Game game{{Hearthlight(), SourceDir() + "/assets"}};
    EffectWatch watch{feedback::HouseEffects()};

private:
    bool watched_;
};

}  // namespace hl::test
