#pragma once
// Sound clips with identity by path, the output interface the platform implements, and
// a recording output for tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hl {

struct SoundClip {
    std::string path;  ///< asset path, relative to the asset root
    std::string name;  ///< file name without folder and extension, e.g. "unlock"
};

using SoundRef = const SoundClip*;

class SoundLibrary {
public:
    explicit SoundLibrary(std::string assetRoot);
    /// The clip at `path`; nullptr and `error` set when the file does not exist.
    SoundRef Get(const std::string& path, std::string* error = nullptr);
    const std::string& AssetRoot() const { return root_; }
    std::vector<SoundRef> All() const;

private:
    std::string root_;
    std::map<std::string, std::unique_ptr<SoundClip>> clips_;
};

/// Where sound goes. One-shot clips overlap; at most one music clip loops at a time.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void Play(SoundRef clip) = 0;
    /// Loops `clip` from now on, or stops the music when it is nullptr. Called only on change.
    virtual void SetMusic(SoundRef clip) = 0;
};

class SilentSoundOutput : public SoundOutput {
public:
    void Play(SoundRef) override {}
    void SetMusic(SoundRef) override {}
};

/// Remembers what was played, by clip name, for assertions.
class RecordingSoundOutput : public SoundOutput {
public:
    void Play(SoundRef clip) override;
    void SetMusic(SoundRef clip) override;

    std::vector<std::string> played;  ///< every one-shot, in order
    std::string music;                ///< the looping clip now, empty when none
    std::vector<std::string> musicChanges;  ///< every SetMusic, "" for a stop
    size_t Count(const std::string& name) const;
};

/// Passes everything on to `out` but the one-shots while `muted`: sound effects off, the
/// music going on. The world's sound players play through one.
class EffectsGate : public SoundOutput {
public:
    explicit EffectsGate(SoundOutput* out) : out_(out) {}
    void Play(SoundRef clip) override {
        if (!muted && out_) out_->Play(clip);
    }
    void SetMusic(SoundRef clip) override {
        if (out_) out_->SetMusic(clip);
    }
    bool muted = false;  ///< one-shots dropped while true

private:
    SoundOutput* out_;
};

/// The sound player of a scene object: plays one-shot clips through the world's output.
class SoundPlayer {
public:
    explicit SoundPlayer(SoundOutput* out = nullptr) : out_(out) {}
    void PlayOneShot(SoundRef clip) const {
        if (clip && out_) out_->Play(clip);
    }

private:
    SoundOutput* out_;
};

}  // namespace hl
