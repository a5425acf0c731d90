#pragma once
// One world that plays the search's states out: a state put back, then every action from
// it (each control a tap can reach, each lock in view worked to its answer, a quit and
// continue from every store a quit could leave) played, settled and taken as a state
// again with the abstractions applied (abstractions.h). The search runs one player a
// thread (explorer.h):
//
//     Player player(setup, options, restarts);
//     Snapshot start = player.Start();
//     player.Share(packer, graph.Known());
//     for (Step& step : player.Expand(packed)) ...
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/play/game.h"
#include "tools/solver/abstractions.h"
#include "tools/solver/explorer.h"
#include "tools/solver/packed_state.h"
#include "tools/solver/restart_cache.h"
#include "tools/solver/step.h"

namespace solver {

class Player {
public:
    /// Opens a world of `setup` and enters the game: a new game, or a continue from
    /// `options.startStore`. Throws std::runtime_error when the game scene is not entered.
    Player(const hl::play::GameSetup& setup, const SearchOptions& options, RestartCache& restarts);

    /// The start's state, with the abstractions applied.
    hl::play::Snapshot Start();
    /// Whether the world shows the final screen.
    bool AtGoal();
    /// The view shown (or the scene, outside the game).
    std::string View();
    /// The progress part of the store (game/hints/progress_part.h).
    std::string Progress();

    /// Packs the states this player makes, and the states the search knows, which need no
    /// packing (read while players expand, written only between); set before the first Expand.
    void Share(const StatePacker& packer, const std::unordered_map<uint64_t, int32_t>& known);

    /// Every action from the packed state, with where each led.
    std::vector<Step> Expand(const std::string& packed);

private:
    bool Skipped(const hl::play::Control& c) const;
    void PlayControl(const hl::play::Snapshot& state, const hl::play::Control& c, const std::vector<int>& slots,
                     std::vector<Step>& out);
    void PlayAnswer(const hl::play::Snapshot& state, const LockAnswer& a, const std::vector<hl::play::Control>& controls,
                    const std::vector<int>& slots, std::vector<Step>& out);
    void PlayQuits(std::vector<Step>& out);
    template <typename Act>
    void PlayAll(const hl::play::Snapshot& state, const std::vector<int>& slots, const std::string& action,
                 const ActionTaps& play, std::vector<Step>& out, const std::function<bool(int)>& comesBack, Act act);
    template <typename Act>
    void CheckUnread(const hl::play::Snapshot& state, int slot, uint64_t derived, const std::string& action, Act act,
                     std::vector<Step>& out);
    void SettleRecordingQuits(const std::string& action);
    template <typename Fn = void (*)()>
    void Settle(Fn beforeFrame = [] {});
    std::vector<int> Forget(hl::World& world) { return abstractions_->Apply(world); }
    void PutBack(const hl::play::Snapshot& state);
    std::vector<int> Finish(Step& step);
    Continued Continue(const hl::PrefEntries& store);

    hl::play::Game game_;
    hl::play::Game continued_;
    const SearchOptions& options_;
    RestartCache& restarts_;
    std::unique_ptr<Abstractions> abstractions_;
    std::vector<std::pair<hl::PrefEntries, std::string>> quitStores_;
    std::unordered_set<uint64_t> quitSeen_;
    const StatePacker* packer_ = nullptr;
    const std::unordered_map<uint64_t, int32_t>* known_ = nullptr;
    uint64_t at_ = 0;  // the hash of the state the world is exactly in; 0: none known
};

}  // namespace solver
