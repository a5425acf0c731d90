#pragma once
// The locks' own state (dial pictures, lit lamps and candles, key flashes, code panel
// faces) put back to its new-game values where no result can depend on it, so the search
// counts one state where a player could only tell the positions of dials or lamps apart. Which
// positions may be reset, and why that is sound, is written down in docs/solver.md.
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace solver {

/// One lock's own state, as the new game had it.
struct LockPart {
    std::string name;                ///< the field holding its objects ("Change2_Go")
    bool setOnly = false;            ///< a dial lock or a toggling lamp panel: its code is only ever raised, never lowered
    int dialLock = -1;               ///< its row of ButtonPassManager::DialLock::kAll, or -1
    int lampPanel = -1;              ///< its row of ButtonPassManager::LampPanel::kToggle, or -1
    bool cake = false;               ///< the cake box's lamps: lit in an order, a miss puts them out
    std::string view;                ///< the view whose board place holds it ("SUZIPASSUP"); may be empty
    std::vector<bool> active;        ///< each object's own active flag
    std::vector<hl::PictureRef> pictures;  ///< each object's picture (nullptr without an image)
    std::vector<int32_t> values;     ///< the lock's state field (lamps, candles); may be empty
};

/// A tap sequence that brings a dial lock or a lamp panel to its answer from its new-game positions.
struct LockAnswer {
    std::string lock;
    std::vector<std::string> operations;  ///< "ButtonPassManager.APush_Change2_1", one per tap
};

class LockState {
public:
    /// Records every lock's state as the world (a new game, on GameScene) holds it.
    explicit LockState(hl::World& world);

    /// Puts back the new-game state of every lock not in the view shown (its controls
    /// cannot be reached, and back clears the code on the way in), and of the dial locks
    /// and toggling lamp panels in the view shown too (their dials turn and their lamps
    /// toggle freely, and a miss never lowers the code). In sight of the cake box, its
    /// lamps and a code short of its answer are put back too (a miss puts them out), and
    /// in a view without a control of its own the code is cleared (only back leads out,
    /// and it clears the code).
    /// Does nothing outside the game scene.
    void Reset(hl::World& world) const;

    /// For each dial lock and lamp panel in the view shown that is still closed and whose
    /// code is not set: the taps from its new-game positions to its answer, read from its
    /// table row.
    std::vector<LockAnswer> Answers(hl::World& world) const;

    const std::vector<LockPart>& Parts() const { return parts_; }

private:
    std::vector<LockPart> parts_;
    std::vector<std::string> lookOnlyViews_;  ///< views without a control of their own
};

/// The view identifier of the board place that holds `object` ("View_MAE" -> "MAE"), or
/// empty when none does.
std::string ViewOf(const hl::GameObject& object);

}  // namespace solver
