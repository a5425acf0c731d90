#pragma once
// The whole state of a world between frames, to hash, compare and put back exactly:
// every registered field of every component and whether its scene start has run, each
// object's active flag, position, picture, colour, text and control, the pending delayed
// calls, the world's time, the store and the ads of its simulated ad platform.
//
// The ads: their objects are held by components outside the registered fields and made
// by the components' own hooks, so a snapshot keeps the platform's side (ads_state.h):
// every ad that can still do something (loading, loaded, shown, an event due) with its
// phase, countdown and which of its owner's handlers are set, in the order they were
// made, and the events due. Countdowns compare as microseconds to go, as delayed calls
// do. A restore puts each onto the ad a component holds here of the same kind and unit
// (the first made onto the first made); one held here that the snapshot lacks becomes
// idle, a handler the snapshot's lacks is taken away. An ad the snapshot holds that no
// component here holds with its handlers (replaced or released since) only the scene's
// hooks can make: the restore loads the scene again, and then, for an ad of an object
// kept across scenes, as a world just opened would.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/world.h"
#include "platform/play/memory_prefs.h"

namespace hl::play {

class Snapshot {
public:
    /// Equal snapshots are the same game state: the same scene and objects, the same
    /// values, the same calls due after the same delays, the same store. Absolute times
    /// are left out (two ways to one state take different times), so a control's press
    /// that is over counts the same whenever it ended.
    bool operator==(const Snapshot& o) const { return scene_ == o.scene_ && shape_ == o.shape_ && key_ == o.key_; }
    /// A 64-bit hash of what equality compares.
    uint64_t Hash() const { return hash_; }
    /// The scene it was taken in.
    const std::string& Scene() const { return scene_; }
    /// Bytes held (its compared part and its exact times), for sizing searches.
    size_t Bytes() const { return key_.size() + exact_.size() + scene_.size(); }

    /// The snapshot as one string of bytes, for a search to keep (compressed) and read
    /// back with FromBytes in the same program.
    std::string ToBytes() const;
    /// Throws SnapshotMismatch when `bytes` is not a ToBytes string.
    static Snapshot FromBytes(std::string_view bytes);

private:
    friend Snapshot TakeSnapshot(World& world, const MemoryPrefs& store);
    friend void RestoreSnapshot(World& world, MemoryPrefs& store, const Snapshot& snapshot);
    std::string scene_;
    uint64_t shape_ = 0;   ///< hash of every object's path, in tree order
    std::string key_;      ///< the compared state, encoded
    std::string exact_;    ///< absolute times, for putting back exactly
    uint64_t hash_ = 0;
};

/// A world that cannot take a snapshot: its scene, loaded again, holds other objects or
/// holds them in another order (objects kept across scenes go first once they are kept).
struct SnapshotMismatch : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The world's state now. Take it between frames (after RunFrame returns). The world's ad
/// platform must be a SimulatedAds (std::logic_error otherwise).
Snapshot TakeSnapshot(World& world, const MemoryPrefs& store);

/// Puts `snapshot` back into `world` and `store`, so the world plays on exactly as the
/// one it was taken from. A world on another scene (or with other objects, or whose ads
/// cannot take the snapshot's) first loads the snapshot's scene, keeping the objects kept
/// across scenes or else without them, and runs the scene start of every component that
/// had started. Throws SnapshotMismatch when the world cannot hold the snapshot's objects
/// or ads either way. The world's ad platform must be a SimulatedAds.
void RestoreSnapshot(World& world, MemoryPrefs& store, const Snapshot& snapshot);

/// The state as text, one "what = value" line each, for messages when snapshots differ.
std::vector<std::string> DescribeState(World& world, const MemoryPrefs& store);

}  // namespace hl::play
