/*
 * Hashes a store's entries into the key under which continues are kept, in a map that each method
 * locks for its whole call.
 */
#include "tools/solver/restart_cache.h"

namespace solver {

uint64_t StoreHash(const hl::PrefEntries& entries) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (const auto& [key, value] : entries) {
        for (char ch : key) mix(static_cast<unsigned char>(ch));
        // The offset keeps non-negative values apart from key characters: value 1 mixes in 257,
        // while a character gives at most 255.
        mix(0x100u + static_cast<uint32_t>(value));
    }
    return h;
}

std::optional<Continued> RestartCache::Find(uint64_t store) {
    std::lock_guard lock(mutex_);
    auto it = map_.find(store);
    if (it == map_.end()) return std::nullopt;
    return it->second;
}

void RestartCache::Add(uint64_t store, const Continued& c) {
    std::lock_guard lock(mutex_);
    map_.emplace(store, c);
}

size_t RestartCache::Size() {
    std::lock_guard lock(mutex_);
    return map_.size();
}

}  // namespace solver
