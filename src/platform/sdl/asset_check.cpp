/*
 * Tries out the assets of a game without playing it. CheckAssets builds a world on substitute
 * services, loads every scene, and then goes through the pictures and sounds in the world's
 * libraries, rasterising and decoding them from their files. Faults become lines in one list and
 * do not stop the check, so a single run shows as many as it can.
 */
#include "platform/sdl/asset_check.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <set>

#include "platform/play/world_maker.h"
#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/raster_pool.h"
#include "platform/store/pref_store.h"

namespace hl::sdl {
namespace {

/// Whether `file` decodes as a sound clip (for the asset check); sets `error` if not.
bool DecodesAsSound(const std::string& file, std::string& error) {
    // The last four characters choose the decoder, and anything but ".ogg" in lower case is read
    // as WAV.
    bool ogg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".ogg") == 0;
    Uint32 length = 0;
    if (ogg) {
        // Decoded through to the end, as the mixer will: a damaged page shows here, not mid-game.
        OggVorbis_File vf;
        if (ov_fopen(file.c_str(), &vf) != 0) {
            error = file + ": not an Ogg Vorbis file";
            return false;
        }
        char buffer[16384];
        int section = 0;
        // ov_read gives the bytes decoded, 0 at the end and a negative code on an error. The
        // arguments ask for little-endian, signed 16-bit samples.
        for (long n; (n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
            if (n < 0) {
                // Once ov_fopen has succeeded, every way out needs ov_clear, which also closes the
                // file.
                ov_clear(&vf);
                error = file + ": damaged Ogg Vorbis stream";
                return false;
            }
            length += static_cast<Uint32>(n);
        }
        ov_clear(&vf);
    } else {
        SDL_AudioSpec format;
        Uint8* data = nullptr;
        if (!SDL_LoadWAV(file.c_str(), &format, &data, &length)) {
            error = file + ": " + SDL_GetError();
            return false;
        }
        SDL_FreeWAV(data);
    }
    // A file can decode without error and still contain no samples, so this is tested for both
    // formats.
    if (length == 0) {
        error = file + ": holds no sound";
        return false;
    }
    return true;
}

}  // namespace


std::vector<std::string> CheckAssets(const play::GameModule& game, const ComponentRegistry& registry,
                                     const std::string& assetDir, const FontTable& fonts) {
    std::vector<std::string> out = fonts.Problems();
    // The world receives pointers to these locals. They are declared before `made` so that they
    // are destroyed after it.
    auto store = MakeMemoryStore();
    SilentSoundOutput sound;
    RecordingBrowser browser;
    RecordingLog log;
    FakeClock clock;
    auto made = play::MakeWorld({store.get(), &sound, &browser, &log, &clock}, assetDir, registry, game);
    World& world = *made.world;
    SceneLoader& loader = *made.loader;
    auto names = loader.SceneNames();
    if (names.empty()) out.push_back(assetDir + "/scenes: no scene files");
    for (const auto& name : names) {
        SceneContents contents;
        std::vector<SceneProblem> problems;
        // The result is ignored because a failed load leaves its reasons in `problems`.
        loader.LoadScene(name, contents, problems);
        for (const auto& p : problems) out.push_back(p.ToString());
    }
    std::set<std::string> rasterised;
    // Must follow the scene loop, since loading a scene is what requests its pictures and sounds
    // from the libraries.
    for (PictureRef pic : world.Pictures().All()) {
        // Pictures can share a base file, which is rasterised only for the first of them, at that
        // one's size.
        if (rasterised.insert(pic->base).second) {
            std::string error;
            // Rounds to whole pixels but never below 1: a width of 0.4 rounds to 0 and is raised
            // to 1.
            int w = std::max(1, static_cast<int>(std::lround(pic->width)));
            int h = std::max(1, static_cast<int>(std::lround(pic->height)));
            if (SDL_Surface* s = RasterisePictureFile(assetDir + "/" + pic->base, w, h, error)) SDL_FreeSurface(s);
            else out.push_back(pic->path + ": does not rasterise: " + error);
        }
        // Stands outside the test above, because pictures with the same base can differ in their
        // text lines.
        for (const auto& line : pic->lines)
            if (fonts.File(line.font).empty()) out.push_back(pic->path + ": no font for \"" + line.font + "\"");
    }
    for (SoundRef clip : world.Sounds().All()) {
        std::string error;
        if (!DecodesAsSound(assetDir + "/" + clip->path, error)) out.push_back(clip->path + ": does not decode: " + error);
    }
    return out;
}

}  // namespace hl::sdl
