#pragma once
// States kept by the search, compressed against the search's first state: most bytes of
// a state are the same in every state of one game, so each keeps a few hundred bytes
// instead of tens of thousands, and millions fit in memory.
#include <memory>
#include <string>

#include "platform/play/snapshot.h"

namespace solver {

class StatePacker {
public:
    explicit StatePacker(const hl::play::Snapshot& reference);
    ~StatePacker();
    StatePacker(const StatePacker&) = delete;
    StatePacker& operator=(const StatePacker&) = delete;

    /// Thread safe, as is Unpack.
    std::string Pack(const hl::play::Snapshot& state) const;
    /// Throws std::runtime_error on bytes Pack did not make.
    hl::play::Snapshot Unpack(const std::string& packed) const;

private:
    struct Dictionaries;
    std::unique_ptr<Dictionaries> dictionaries_;
};

}  // namespace solver
