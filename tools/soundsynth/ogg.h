#pragma once
// The shipped form of a clip: Ogg Vorbis, encoded by Debian's oggenc with a fixed stream
// serial number so the same samples always give the same bytes, and read back with
// libvorbisfile to compare a committed clip with its recipe.
#include <cstdint>
#include <string>
#include <vector>

namespace hl::soundsynth {

/// The oggenc quality used for every clip (about 80 kbit/s for mono at 44.1 kHz).
inline constexpr int kOggQuality = 3;

/// Encodes `samples` (mono, kSampleRate) into the Ogg Vorbis file `path`; false with
/// `error` set when oggenc is missing or fails. The file is replaced only on success.
bool EncodeOgg(const std::vector<int16_t>& samples, const std::string& path, std::string& error);

/// The samples of a mono Ogg Vorbis file at kSampleRate; false with `error` set otherwise.
bool DecodeOgg(const std::string& path, std::vector<int16_t>& samples, std::string& error);

}  // namespace hl::soundsynth
