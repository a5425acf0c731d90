/*
 * Tells WAV from Ogg Vorbis by the first bytes and holds the header's fields against fixed limits
 * and the real file size, without decoding any sound. CheckSoundFile opens the file and passes the
 * stream to one of the two checkers, which seeks to its own starting point. The checkers fill the
 * header as they read, so its fields count only when the result is true.
 */
#include "platform/core/sound_header.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace hl {
namespace {

constexpr uint32_t kMinRate = 1000, kMaxRate = 384000;
constexpr int kMaxChannels = 8;
constexpr int kMaxChunks = 64;  // a WAV holds a handful; more is a corrupt or hostile file

// Built byte by byte, so the host's byte order and alignment do not matter: 44 AC 00 00 gives
// 44100. The casts keep a high top byte from shifting into an int's sign bit.
uint32_t Le32(const unsigned char* p) {
    return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

bool CheckWav(std::ifstream& in, uint64_t fileSize, SoundHeader& h, std::string& error) {
    h.format = SoundHeader::Format::Wav;
    // Chunks begin after the twelve bytes that CheckSoundFile has already matched.
    uint64_t at = 12;
    bool haveFormat = false;
    for (int i = 0; i < kMaxChunks && at + 8 <= fileSize; ++i) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        std::string_view id(reinterpret_cast<const char*>(chunk), 4);
        // Held in 64 bits, so adding a chunk size near 4 GiB to an offset cannot wrap.
        uint64_t size = Le32(chunk + 4), body = at + 8;
        if (id == "fmt ") {
            unsigned char f[16];
            if (size < 16 || body + 16 > fileSize || !in.read(reinterpret_cast<char*>(f), 16))
                return Fail(error, "WAV: the fmt chunk is cut short");
            uint16_t tag = Le16(f);
            h.channels = Le16(f + 2);
            h.rate = Le32(f + 4);
            h.bits = Le16(f + 14);
            if (tag != 1 && tag != 3 && tag != 0xFFFE) return Fail(error, "WAV: sample format " + std::to_string(tag) + " is not PCM");
            if (h.channels < 1 || h.channels > kMaxChannels)
                return Fail(error, "WAV: " + std::to_string(h.channels) + " channels (1 to 8 expected)");
            if (h.rate < kMinRate || h.rate > kMaxRate) return Fail(error, "WAV: a rate of " + std::to_string(h.rate) + " Hz");
            if (h.bits != 8 && h.bits != 16 && h.bits != 24 && h.bits != 32)
                return Fail(error, "WAV: " + std::to_string(h.bits) + " bits a sample");
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Fail(error, "WAV: the data chunk comes before the fmt chunk");
            // The loop condition ensures body <= fileSize, so the subtraction cannot wrap. With
            // body at 44 in a file of 1044 bytes, a size of 1000 passes and 1001 is refused.
            if (size > fileSize - body)
                return Fail(error, "WAV: the data chunk claims " + std::to_string(size) + " bytes, the file holds " +
                                       std::to_string(fileSize - body));
            if (size == 0) return Fail(error, "WAV: holds no sound");
            h.dataBytes = size;
            return true;
        }
        // A chunk of 5 bytes with its body at 20 puts the next one at 26.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return Fail(error, haveFormat ? "WAV: no data chunk" : "WAV: no fmt chunk");
}

bool CheckOggVorbis(std::ifstream& in, uint64_t fileSize, SoundHeader& h, std::string& error) {
    h.format = SoundHeader::Format::OggVorbis;
    // The first page: 27 header bytes, its segment table, then the identification packet.
    std::array<unsigned char, 27 + 255> page{};
    // The caller has already consumed the first twelve bytes, so go back to the page's start.
    in.seekg(0);
    if (fileSize < 27 || !in.read(reinterpret_cast<char*>(page.data()), 27)) return Fail(error, "Ogg: the first page is cut short");
    if (page[4] != 0) return Fail(error, "Ogg: stream version " + std::to_string(page[4]));
    size_t segments = page[26];
    if (!in.read(reinterpret_cast<char*>(page.data() + 27), static_cast<std::streamsize>(segments)))
        return Fail(error, "Ogg: the first page is cut short");
    // The segment table's bytes add up to the page's payload length. One segment of 30 needs a
    // file of at least 27 + 1 + 30 = 58 bytes.
    uint64_t packet = 0;
    for (size_t i = 0; i < segments; ++i) packet += page[27 + i];
    if (27 + segments + packet > fileSize) return Fail(error, "Ogg: the first page runs past the end of the file");
    unsigned char id[30];
    if (packet < 30 || !in.read(reinterpret_cast<char*>(id), 30)) return Fail(error, "Ogg: no Vorbis identification header");
    if (id[0] != 1 || std::string_view(reinterpret_cast<const char*>(id + 1), 6) != "vorbis")
        return Fail(error, "Ogg: the stream is not Vorbis");
    if (Le32(id + 7) != 0) return Fail(error, "Ogg: Vorbis version " + std::to_string(Le32(id + 7)));
    h.channels = id[11];
    h.rate = Le32(id + 12);
    if (h.channels < 1) return Fail(error, "Ogg: 0 channels");
    if (h.rate == 0 || h.rate > kMaxRate) return Fail(error, "Ogg: a rate of " + std::to_string(h.rate) + " Hz");
    return true;
}

}  // namespace

bool CheckSoundFile(const std::string& file, SoundHeader& header, std::string& error) {
    // Clears what an earlier file left behind; the Ogg checker never sets bits or dataBytes and
    // relies on this for their 0.
    header = {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Fail(error, "not a regular file");
    uint64_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    unsigned char magic[12];
    // A failed file_size shows up in ec, which is tested here before the size is used.
    if (ec || !in || !in.read(reinterpret_cast<char*>(magic), 12)) return Fail(error, "too short for a sound");
    std::string_view m(reinterpret_cast<const char*>(magic), 12);
    if (m.substr(0, 4) == "RIFF" && m.substr(8, 4) == "WAVE") return CheckWav(in, size, header, error);
    if (m.substr(0, 4) == "OggS") return CheckOggVorbis(in, size, header, error);
    return Fail(error, "neither a WAV nor an Ogg Vorbis file");
}

}  // namespace hl
