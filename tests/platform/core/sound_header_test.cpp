// Sound headers are judged by their content: well-formed WAV and Ogg Vorbis pass, and each
// lie a header can tell the mixer is refused with what it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/sound_header.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

// Builds small WAV and Ogg Vorbis files byte by byte, spoils a detail, and checks what
// CheckSoundFile says. Le gives a number in the little-endian order both formats use, lowest byte
// first: 8000, or 0x1f40, in four bytes is 40 1f 00 00. Wav and Ogg join such pieces into a file's
// bytes, the tests write them to a TestWorld's asset folder, and the check fills a SoundHeader or
// an error. The last test runs the same check over the shipped sounds.
std::string Le(uint32_t v, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(v >> (8 * i) & 0xff);
    return out;
}

// What the data chunk claims and what it holds are set apart, so a header can lie about its
// length. Rows name fields by designated initializers, which must follow the order of declaration
// here.
struct WavSpec {
    uint16_t format = 1, channels = 1, bits = 16;
    uint32_t rate = 8000, claimed = 16, held = 16;
};

std::string Wav(const WavSpec& w) {
    std::string fmt = Le(w.format, 2) + Le(w.channels, 2) + Le(w.rate, 4) + Le(w.rate * 2, 4) + Le(2, 2) + Le(w.bits, 2);
    // The LIST chunk before fmt makes the reader step over a chunk by its size. It puts the fmt
    // contents at bytes 32 to 47 and the data chunk at 48.
    std::string body = "WAVE" "LIST" + Le(4, 4) + "INFO" + "fmt " + Le(16, 4) + fmt + "data" + Le(w.claimed, 4) +
                       std::string(w.held, '\0');
    // The RIFF size leaves out its own 8-byte head: 64 for the default file of 72 bytes.
    return "RIFF" + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

// A 28-byte page header and a 30-byte identification packet. The default packetLength matches the
// packet; 200 makes the page claim 228 bytes of a file of 58.
std::string Ogg(uint8_t channels, uint32_t rate, uint8_t packetLength = 30) {
    std::string id = std::string("\x01vorbis", 7) + Le(0, 4) + static_cast<char>(channels) + Le(rate, 4) +
                     Le(0, 4) + Le(96000, 4) + Le(0, 4) + static_cast<char>(0xb8) + static_cast<char>(1);
    // Zero bytes are added as characters, since a C string would end at the first one.
    std::string page = std::string("OggS", 4) + '\0' + '\x02' + std::string(8, '\0') + Le(1, 4) + Le(0, 4) + Le(0, 4) +
                       '\x01' + static_cast<char>(packetLength);
    return page + id;
}

struct Case {
    const char* what;
    std::string bytes;
    const char* error;  // empty: accepted
};

TEST(SoundHeader, WavAndOggVorbisHeadersAreCheckedByContent) {
    // The cuts follow the layout: 40 bytes end halfway through the fmt contents, 52 right after
    // the word "data", before its size. In the Ogg file byte 28 is the packet type, so the codec
    // name replaced starts at 29.
    const Case cases[] = {
        {"a plain WAV (with a chunk before fmt)", Wav({}), ""},
        {"an Ogg Vorbis stream", Ogg(2, 44100), ""},
        {"a WAV of 0 channels", Wav({.channels = 0}), "WAV: 0 channels"},
        {"a WAV of 9 channels", Wav({.channels = 9}), "WAV: 9 channels"},
        {"a WAV at 0 Hz", Wav({.rate = 0}), "WAV: a rate of 0 Hz"},
        {"a WAV of 7-bit samples", Wav({.bits = 7}), "WAV: 7 bits a sample"},
        {"a compressed WAV", Wav({.format = 2}), "WAV: sample format 2 is not PCM"},
        {"a WAV claiming 2 GB of data", Wav({.claimed = 0x80000000u}), "WAV: the data chunk claims 2147483648 bytes"},
        {"a WAV without sound", Wav({.claimed = 0, .held = 0}), "WAV: holds no sound"},
        {"a WAV cut inside fmt", Wav({}).substr(0, 40), "WAV: the fmt chunk is cut short"},
        {"a WAV without data", Wav({}).substr(0, 52), "WAV: no data chunk"},
        {"an Ogg of 0 channels", Ogg(0, 44100), "Ogg: 0 channels"},
        {"an Ogg at 0 Hz", Ogg(1, 0), "Ogg: a rate of 0 Hz"},
        {"an Ogg whose page runs past the end", Ogg(1, 44100, 200), "Ogg: the first page runs past the end"},
        {"an Ogg that is not Vorbis", std::string(Ogg(1, 44100)).replace(29, 6, "theora"), "Ogg: the stream is not Vorbis"},
        {"an Ogg cut in its page header", Ogg(1, 44100).substr(0, 20), "Ogg: the first page is cut short"},
        {"text", "this is not a sound at all", "neither a WAV nor an Ogg Vorbis file"},
        {"an empty file", "", "too short for a sound"},
    };
    TestWorld t;
    for (const auto& c : cases) {
        std::string file = t.AssetRoot() + "/case.snd";
        // The extension .snd names neither format, so the content has to decide.
        std::ofstream(file, std::ios::binary) << c.bytes;
        SoundHeader header;
        std::string error;
        bool ok = CheckSoundFile(file, header, error);
        if (!*c.error) {
            EXPECT_TRUE(ok) << c.what << ": " << error;
        } else {
            EXPECT_FALSE(ok) << c.what;
            EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
        }
    }
}

TEST(SoundHeader, TheHeaderReadIsTheOneWritten) {
    TestWorld t;
    std::string file = t.AssetRoot() + "/ogg.ogg";
    std::ofstream(file, std::ios::binary) << Ogg(2, 22050);
    SoundHeader h;
    std::string error;
    ASSERT_TRUE(CheckSoundFile(file, h, error)) << error;
    EXPECT_EQ(h.format, SoundHeader::Format::OggVorbis);
    EXPECT_EQ(h.channels, 2);
    EXPECT_EQ(h.rate, 22050u);
    // The same h is filled again, so the values of the Ogg file must be replaced.
    std::ofstream(file, std::ios::binary) << Wav({.channels = 2, .rate = 44100});
    ASSERT_TRUE(CheckSoundFile(file, h, error)) << error;
    EXPECT_EQ(h.format, SoundHeader::Format::Wav);
    EXPECT_EQ(h.channels, 2);
    EXPECT_EQ(h.bits, 16);
    EXPECT_EQ(h.dataBytes, 16u);
}

TEST(SoundHeader, EveryShippedSoundPasses) {
    for (const auto& e : std::filesystem::directory_iterator(SourceDir() + "/assets/sounds")) {
        auto ext = e.path().extension();
        if (ext != ".wav" && ext != ".ogg") continue;
        SoundHeader h;
        std::string error;
        EXPECT_TRUE(CheckSoundFile(e.path().string(), h, error)) << e.path() << ": " << error;
    }
}

}  // namespace
}  // namespace hl::test
