#pragma once
// The WAV container for 16-bit PCM mono at kSampleRate.
#include <cstdint>
#include <string>
#include <vector>

namespace hl::soundsynth {

/// The complete file: RIFF header, fmt chunk, data chunk.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples);

/// The samples of a file written by EncodeWav; false with `error` set for anything else.
bool DecodeWav(const std::vector<uint8_t>& bytes, std::vector<int16_t>* samples, std::string* error);

}  // namespace hl::soundsynth
