#pragma once
// Quits and continues, shared by every world: the game a continue leads to depends only
// on the store, so each store is played once, and its state kept as the search keeps
// states (packed, with its hash). Thread safe.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/store/pref_map.h"

namespace solver {

/// A 64-bit hash of a store's entries (in their order).
uint64_t StoreHash(const hl::PrefEntries& entries);

/// The game a quit and continue from one store leads to.
struct Continued {
    uint64_t hash = 0;  ///< the state's hash
    std::string state;  ///< packed (packed_state.h)
    std::string view;   ///< the view it shows
    std::string progress;  ///< the progress part of its store (game/hints/progress_part.h)
};

class RestartCache {
public:
    /// The continue from the store of hash `store`, when one was played.
    std::optional<Continued> Find(uint64_t store);
    /// Keeps the continue from the store of hash `store` (the first one kept stays).
    void Add(uint64_t store, const Continued& c);
    /// Stores continued from so far.
    size_t Size();

private:
    std::mutex mutex_;
    std::unordered_map<uint64_t, Continued> map_;
};

}  // namespace solver
