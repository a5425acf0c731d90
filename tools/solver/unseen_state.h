#pragma once
// State only the screen shows and nothing reads: the pickup tag while it is hidden, the
// close-up's label, its picture while it is closed, whether it is open on a picture no
// tap acts on, the garden door's leaf, and the coin places, which only their own taps
// read. Put back to its new-game values
// after every action (docs/solver.md).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/world.h"

namespace solver {

/// Whether a tap on the selection's frame with `slot` selected leads back to this very
/// state: the close-up is closed and that slot's close-up only looks, so the reset closes
/// it again as it opens.
bool FrameTapComesBack(hl::World& world, int slot);
/// Whether a tap on the close-up's picture with `slot` selected does nothing at all: no
/// change row runs.
bool PictureTapDoesNothing(hl::World& world, int slot);

class UnseenState {
public:
    /// Records the values of a new game (the world on GameScene).
    explicit UnseenState(hl::World& world);
    void Reset(hl::World& world) const;

private:
    std::string tagText_, labelText_;
    hl::Vec3 tagPosition_{};
    std::vector<int32_t> coins_;
    hl::PictureRef doorPicture_ = nullptr;
    hl::PictureRef restPicture_ = nullptr;  ///< the close-up's picture in a new game
};

}  // namespace solver
