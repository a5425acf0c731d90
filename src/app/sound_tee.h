#pragma once
// Passes sound on to the real output and remembers the one-shot clips by name, so a
// script can check what a command played.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/sound.h"

namespace hl::app {

class SoundTee : public SoundOutput {
public:
    explicit SoundTee(SoundOutput& out) : out_(out) {}
    void Play(SoundRef clip) override {
        ++count_;
        if (clip) played_.push_back(clip->name);
        out_.Play(clip);
    }
    void SetMusic(SoundRef clip) override { out_.SetMusic(clip); }
    /// The clips played since the last call.
    std::vector<std::string> Take() { return std::exchange(played_, {}); }
    /// One-shot clips played so far.
    uint64_t Count() const { return count_; }

private:
    SoundOutput& out_;
    std::vector<std::string> played_;
    uint64_t count_ = 0;
};

}  // namespace hl::app
