/*
 * Turns snapshots into bytes and squeezes them with zstd against one reference snapshot. The
 * constructor digests the reference into a compression and a decompression dictionary, which Pack
 * and Unpack then only read, while each calling thread works in its own contexts. Packed bytes
 * need a packer built from the same reference to unpack.
 */
#include "tools/solver/packed_state.h"

#include <zstd.h>

#include <stdexcept>

namespace solver {

struct StatePacker::Dictionaries {
    std::string reference;
    ZSTD_CDict* compress = nullptr;
    ZSTD_DDict* decompress = nullptr;
};

namespace {

constexpr int kLevel = 1;  // the reference does the work; a higher level buys little

// One context of each kind per thread: they are not shared.
struct Contexts {
    ZSTD_CCtx* compress = ZSTD_createCCtx();
    ZSTD_DCtx* decompress = ZSTD_createDCtx();
    ~Contexts() {
        ZSTD_freeCCtx(compress);
        ZSTD_freeDCtx(decompress);
    }
};

Contexts& ThreadContexts() {
    // Built on a thread's first call and freed when that thread ends, so later calls reuse the
    // same working memory.
    thread_local Contexts contexts;
    return contexts;
}

}  // namespace

StatePacker::StatePacker(const hl::play::Snapshot& reference) : dictionaries_(std::make_unique<Dictionaries>()) {
    Dictionaries& d = *dictionaries_;
    d.reference = reference.ToBytes();
    d.compress = ZSTD_createCDict(d.reference.data(), d.reference.size(), kLevel);
    d.decompress = ZSTD_createDDict(d.reference.data(), d.reference.size());
    if (!d.compress || !d.decompress) throw std::runtime_error("cannot make the state dictionaries");
}

StatePacker::~StatePacker() {
    ZSTD_freeCDict(dictionaries_->compress);
    ZSTD_freeDDict(dictionaries_->decompress);
}

std::string StatePacker::Pack(const hl::play::Snapshot& state) const {
    std::string bytes = state.ToBytes();
    // The bound is the worst case for this input, so compression cannot run out of room.
    std::string out(ZSTD_compressBound(bytes.size()), '\0');
    size_t n = ZSTD_compress_usingCDict(ThreadContexts().compress, out.data(), out.size(), bytes.data(), bytes.size(),
                                        dictionaries_->compress);
    if (ZSTD_isError(n)) throw std::runtime_error(std::string("cannot pack a state: ") + ZSTD_getErrorName(n));
    out.resize(n);
    // resize keeps the worst-case capacity; without this each stored state would hold on to it.
    out.shrink_to_fit();
    return out;
}

hl::play::Snapshot StatePacker::Unpack(const std::string& packed) const {
    // The frame header carries the unpacked size, so the buffer is allocated exactly and a
    // different result length below counts as failure.
    unsigned long long size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN) throw std::runtime_error("not a packed state");
    std::string bytes(size, '\0');
    size_t n = ZSTD_decompress_usingDDict(ThreadContexts().decompress, bytes.data(), bytes.size(), packed.data(),
                                          packed.size(), dictionaries_->decompress);
    if (ZSTD_isError(n) || n != size) throw std::runtime_error("a packed state does not unpack");
    return hl::play::Snapshot::FromBytes(bytes);
}

}  // namespace solver
