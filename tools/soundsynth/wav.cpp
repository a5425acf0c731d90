/*
 * Writes and reads a single fixed WAV layout, byte by byte in little-endian order: a 44-byte
 * header, then the samples. DecodeWav gets its reference header by encoding an empty clip, so the
 * two directions agree, and a file with extra chunks is refused.
 */
#include "soundsynth/wav.h"

#include <algorithm>

#include "soundsynth/recipe.h"

namespace hl::soundsynth {

namespace {

constexpr size_t kHeaderSize = 44;

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
    return in[at] | in[at + 1] << 8 | in[at + 2] << 16 | static_cast<uint32_t>(in[at + 3]) << 24;
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, a size
    // field of 236 and a file of 244 bytes.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

bool DecodeWav(const std::vector<uint8_t>& bytes, std::vector<int16_t>* samples, std::string* error) {
    std::vector<uint8_t> header = EncodeWav({});
    // The length test comes first because the comparisons and Get32 read the header unchecked.
    // Bytes 4 to 7 and 40 to 43 are left out here, as those sizes vary with the clip, and are
    // checked below.
    if (bytes.size() < kHeaderSize || !std::equal(header.begin() + 8, header.end() - 4, bytes.begin() + 8) ||
        !std::equal(header.begin(), header.begin() + 4, bytes.begin())) {
        *error = "not a 16-bit mono PCM WAV at 44.1 kHz";
        return false;
    }
    uint32_t dataBytes = Get32(bytes, 40);
    if (dataBytes % 2 != 0 || bytes.size() != kHeaderSize + dataBytes || Get32(bytes, 4) != 36 + dataBytes) {
        *error = "WAV sizes do not match the file";
        return false;
    }
    samples->resize(dataBytes / 2);
    for (size_t i = 0; i < samples->size(); ++i)
        (*samples)[i] = static_cast<int16_t>(bytes[kHeaderSize + 2 * i] | bytes[kHeaderSize + 2 * i + 1] << 8);
    return true;
}

}  // namespace hl::soundsynth
