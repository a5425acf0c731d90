/*
 * Encodes a clip by writing a WAV file and running oggenc on it, and decodes one in this process
 * with libvorbisfile. EncodeOgg works in two scratch files beside the target, which is touched
 * only by the final rename. DecodeOgg checks the stream's format before it reads a sample.
 */
#include "soundsynth/ogg.h"

#include <spawn.h>
#include <sys/wait.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "soundsynth/recipe.h"
#include "soundsynth/wav.h"

extern char** environ;

namespace hl::soundsynth {
namespace {

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Runs a program with these arguments, no shell in between; its exit status, or -1.
int Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which this function owns by value, so they hold
    // until the program is spawned. The list must end with a null.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    // Looks the program up on PATH. Some systems report a missing program here, others as exit
    // status 127 from the child.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A program ended by a signal has no exit status and counts as -1 too.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

bool EncodeOgg(const std::vector<int16_t>& samples, const std::string& path, std::string& error) {
    const std::string wav = path + ".tmp.wav", ogg = path + ".tmp";
    if (!WriteBytes(wav, EncodeWav(samples))) {
        error = wav + ": cannot be written";
        return false;
    }
    // A fixed serial number: oggenc would pick a random one, and the bytes would differ each run.
    int status = Run({"oggenc", "--quiet", "--quality", std::to_string(kOggQuality), "--serial", "1", "--output", ogg, wav});
    std::error_code ec;
    // The WAV goes whether or not oggenc succeeded; the error code keeps a failed removal from
    // throwing.
    std::filesystem::remove(wav, ec);
    if (status != 0) {
        std::filesystem::remove(ogg, ec);
        error = path + ": " + (status < 0 ? std::string("cannot run oggenc (install vorbis-tools)")
                                          : "oggenc failed with status " + std::to_string(status));
        return false;
    }
    ec.clear();
    // Both names lie in one directory, so this is a plain rename that replaces an older clip in
    // one step.
    std::filesystem::rename(ogg, path, ec);
    if (ec) error = path + ": " + ec.message();
    return !ec;
}

bool DecodeOgg(const std::string& path, std::vector<int16_t>& samples, std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        error = path + ": not an Ogg Vorbis file";
        return false;
    }
    // Once the file is open, each path has to reach ov_clear, which also closes it.
    const vorbis_info* info = ov_info(&file, -1);
    bool ok = info && info->channels == 1 && info->rate == kSampleRate;
    if (!ok) error = path + ": not mono at " + std::to_string(kSampleRate) + " Hz";
    samples.clear();
    char buffer[8192];
    int section = 0;
    // ov_read gives a byte count, 0 at the end and a negative number on an error. The arguments
    // ask for little-endian, 2-byte, signed samples, so a full buffer of 8192 bytes is 4096
    // samples.
    for (long n; ok && (n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
        if (n < 0) {
            error = path + ": damaged stream";
            ok = false;
            break;
        }
        const auto* s = reinterpret_cast<const int16_t*>(buffer);
        samples.insert(samples.end(), s, s + n / 2);
    }
    ov_clear(&file);
    return ok;
}

}  // namespace hl::soundsynth
