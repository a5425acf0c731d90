/*
 * Chooses the scene to open and keeps one world with its loader. Start ends the old pair before
 * making a new one from the same services and registry, so references into the old world do not
 * survive it.
 */
#include "app/session.h"

#include <algorithm>
#include <filesystem>

#include "app/demo_switch.h"
#include "platform/play/world_maker.h"

namespace hl::app {

void RegisterAllComponents(const play::GameModule& game, ComponentRegistry& registry) {
    if (game.registerComponents) game.registerComponents(registry);
    registry.Add<DemoSwitch>();
}

std::string ChooseStartScene(const play::GameModule& game, const std::string& assetDir, const std::string& wanted,
                             std::string& error) {
    auto file = [&](const std::string& name) { return assetDir + "/scenes/" + name + ".yaml"; };
    auto present = [&](const std::string& name) {
        // With an error code, a failed lookup counts as absent instead of throwing.
        std::error_code ec;
        return std::filesystem::is_regular_file(file(name), ec);
    };
    // A scene asked for by name has no fallback: when it is missing, the result is an error, not
    // Demo.
    if (!wanted.empty()) {
        if (IsSceneName(wanted) && present(wanted)) return wanted;
        error = assetDir + " has no scene " + wanted + " (looked for " + file(wanted) + ")";
        return "";
    }
    for (const std::string& name : {game.startScene, std::string("Demo")})
        if (present(name)) return name;
    error = assetDir + " holds no game: found neither " + file(game.startScene) + " nor " + file("Demo");
    return "";
}

Session::Session(Services services, const play::GameModule& game, std::string assetDir, std::string startScene)
    : services_(services), game_(game), assetDir_(std::move(assetDir)), startScene_(std::move(startScene)) {
    RegisterAllComponents(game_, registry_);
}

Session::~Session() { EndWorld(); }

// The hook runs while world and loader still exist. Without a world, as on the first Start, it is
// not called.
void Session::EndWorld() {
    if (!world_) return;
    if (beforeWorldEnds) beforeWorldEnds();
    loader_.reset();
    world_.reset();
}

bool Session::Start() {
    EndWorld();
    auto made = play::MakeWorld(services_, assetDir_, registry_, game_);
    world_ = std::move(made.world);
    loader_ = std::move(made.loader);
    if (onWorldMade) onWorldMade(*world_);
    // When loading fails the new world stays in place, so world() remains usable.
    return world_->LoadSceneNow(startScene_);
}

bool Session::Restart() {
    services_.store->Flush();
    return Start();
}

}  // namespace hl::app
