#include "app/session.h"

#include <filesystem>

#include "app/demo_switch.h"
#include "game/game_setup.h"

namespace hl::app {

void RegisterAllComponents(ComponentRegistry& registry) {
    RegisterGameComponents(registry);
    registry.Add<DemoSwitch>();
}

std::string DefaultStartScene(const std::string& assetDir) {
    std::error_code ec;
    return std::filesystem::exists(assetDir + "/scenes/TitleScene.yaml", ec) ? "TitleScene" : "Demo";
}

Session::Session(Services services, std::string assetDir, std::string startScene)
    : services_(services), assetDir_(std::move(assetDir)), startScene_(std::move(startScene)) {
    RegisterAllComponents(registry_);
}

Session::~Session() { EndWorld(); }

void Session::EndWorld() {
    if (!world_) return;
    if (beforeWorldEnds) beforeWorldEnds();
    loader_.reset();
    world_.reset();
}

bool Session::Start() {
    EndWorld();
    world_ = std::make_unique<World>(services_, assetDir_);
    loader_ = std::make_unique<SceneLoader>(registry_, world_->Pictures(), world_->Sounds(), assetDir_ + "/scenes");
    AddGamePlacements(*loader_);
    world_->SetSceneSource(loader_->Source());
    if (onWorldMade) onWorldMade(*world_);
    return world_->LoadSceneNow(startScene_);
}

bool Session::Restart() {
    services_.store->Flush();
    return Start();
}

}  // namespace hl::app
