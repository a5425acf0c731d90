/*
 * Plays clips and music through SDL_mixer, loading each file on first use and keeping it until
 * destruction. The constructor looks for a device that opens; without one, or when muted, open_
 * keeps Play() and SetMusic() from reaching the mixer.
 */
#include "platform/sdl/mixer_sound.h"

#include <SDL.h>

#include <cstring>

namespace hl::sdl {
namespace {

// Mix_OpenAudioDevice counts the chunk size in sample frames, so 1024 is about 23 ms at 44100 Hz.
constexpr int kRate = 44100, kChunkBytes = 1024;

bool OpenMixer(const char* device) {
    return Mix_OpenAudioDevice(kRate, MIX_DEFAULT_FORMAT, 2, kChunkBytes, device,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
}

// These drivers open without a sound device, so accepting one would end the search with nothing to
// be heard.
bool IsSilentDriver(const char* name) { return !std::strcmp(name, "dummy") || !std::strcmp(name, "disk"); }

}  // namespace

MixerSound::MixerSound(std::string assetRoot, DebugLog& log, bool muted) : root_(std::move(assetRoot)), log_(log) {
    if (muted) {
        log_.Line("SOUND", "muted: playing no sound");
        return;
    }
    open_ = OpenDevice();
    if (!open_) {
        log_.Line("SOUND", std::string("no audio device could be opened (") + SDL_GetError() +
                               "): playing no sound");
        return;
    }
    Mix_AllocateChannels(kChannels);
}

// Tries the default device, then each named device of the default driver, then the default device
// of each other driver that isn't silent. A driver whose device won't open is shut down before the
// next one starts.
bool MixerSound::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (OpenMixer(nullptr)) return true;
        for (int i = 0; i < SDL_GetNumAudioDevices(0); ++i)
            if (OpenMixer(SDL_GetAudioDeviceName(i, 0))) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The default driver has no device: try the platform's other drivers.
    std::string why = SDL_GetError();
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const char* driver = SDL_GetAudioDriver(i);
        if (IsSilentDriver(driver) || SDL_AudioInit(driver) != 0) continue;
        if (OpenMixer(nullptr)) return true;
        SDL_AudioQuit();
    }
    // Later attempts overwrite SDL's error, so the one from before the driver search is put back
    // for the constructor to log.
    SDL_SetError("%s", why.c_str());
    return false;
}

// Playback stops before the sounds are freed, and they are freed before the mixer closes. Failed
// loads are null entries, which both free calls accept.
MixerSound::~MixerSound() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, c] : chunks_) Mix_FreeChunk(c);
    for (auto& [path, m] : tracks_) Mix_FreeMusic(m);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerSound::Chunk(const SoundClip& clip) {
    auto it = chunks_.find(clip.path);
    if (it != chunks_.end()) return it->second;
    // Mix_LoadWAV converts to the opened device's format, so the device must be open by now;
    // Play() checks that.
    Mix_Chunk* c = Mix_LoadWAV((root_ + "/" + clip.path).c_str());
    if (!c) log_.Line("SOUND", "cannot load " + clip.path + ": " + Mix_GetError());
    return chunks_[clip.path] = c;  // a failure is kept, so it is reported once
}

Mix_Music* MixerSound::Track(const SoundClip& clip) {
    auto it = tracks_.find(clip.path);
    if (it != tracks_.end()) return it->second;
    Mix_Music* m = Mix_LoadMUS((root_ + "/" + clip.path).c_str());
    if (!m) log_.Line("SOUND", "cannot load music " + clip.path + ": " + Mix_GetError());
    return tracks_[clip.path] = m;
}

void MixerSound::Play(SoundRef clip) {
    if (!open_ || !clip) return;
    // When every channel is busy the clip is not played.
    if (Mix_Chunk* c = Chunk(*clip)) Mix_PlayChannel(-1, c, 0);  // -1: the first free channel
}

void MixerSound::SetMusic(SoundRef clip) {
    // The choice is recorded even when no device is open.
    music_ = clip;
    if (!open_) return;
    if (!clip) {
        Mix_HaltMusic();
        return;
    }
    // Here -1 means looping until halted or replaced.
    if (Mix_Music* m = Track(*clip)) Mix_PlayMusic(m, -1);
}


}  // namespace hl::sdl
