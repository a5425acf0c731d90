#pragma once
// Sound through SDL2_mixer: one-shot clips overlap on 16 channels, the music clip loops.
// Without an audio device (or muted) the game runs on silently; clips load once each.
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/core/sound.h"

namespace hl::sdl {

class MixerSound : public SoundOutput {
public:
    static constexpr int kChannels = 16;

    /// Opens the default audio device, then any other; `muted` opens none.
    MixerSound(std::string assetRoot, DebugLog& log, bool muted);
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    void Play(SoundRef clip) override;
    void SetMusic(SoundRef clip) override;
    bool Open() const { return open_; }
    /// The clip that loops now, or nullptr.
    SoundRef Music() const { return music_; }

private:
    bool OpenDevice();
    Mix_Chunk* Chunk(const SoundClip& clip);
    Mix_Music* Track(const SoundClip& clip);

    std::string root_;
    DebugLog& log_;
    bool open_ = false;
    SoundRef music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> tracks_;
};


}  // namespace hl::sdl
