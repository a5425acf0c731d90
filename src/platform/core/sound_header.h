#pragma once
// The header of a sound file, judged by its content before any decoder sees it: a WAV
// (RIFF/WAVE) or an Ogg Vorbis stream. A header that lies (no channels, a zero rate, more
// data than the file holds) is refused here rather than crashing the mixer at play time.
#include <cstdint>
#include <string>

namespace hl {

struct SoundHeader {
    enum class Format { Wav, OggVorbis } format = Format::Wav;
    int channels = 0;
    uint32_t rate = 0;     ///< samples a second
    int bits = 0;          ///< WAV: bits a sample; Ogg: 0
    uint64_t dataBytes = 0;  ///< WAV: the data chunk's length; Ogg: 0
};

/// Reads and checks the header of the sound file `file`: true with `header` filled, or
/// false with `error` saying what is wrong (without the file's name).
bool CheckSoundFile(const std::string& file, SoundHeader& header, std::string& error);

}  // namespace hl
