#include "platform/sdl/asset_check.h"

#include <SDL.h>

#include <cmath>
#include <set>

#include "platform/sdl/mixer_sound.h"
#include "platform/sdl/raster_pool.h"

namespace hl::sdl {

std::vector<std::string> CheckAssets(const ComponentRegistry& registry, const std::string& assetDir,
                                     const FontTable& fonts, const std::function<void(SceneLoader&)>& prepare) {
    std::vector<std::string> out = fonts.Problems();
    auto store = MakeMemoryStore();
    SilentSoundOutput sound;
    RecordingBrowser browser;
    RecordingLog log;
    FakeClock clock;
    World world({store.get(), &sound, &browser, &log, &clock}, assetDir);
    SceneLoader loader(registry, world.Pictures(), world.Sounds(), assetDir + "/scenes");
    if (prepare) prepare(loader);
    auto names = loader.SceneNames();
    if (names.empty()) out.push_back(assetDir + "/scenes: no scene files");
    for (const auto& name : names) {
        SceneContents contents;
        std::vector<SceneProblem> problems;
        loader.LoadScene(name, contents, problems);
        for (const auto& p : problems) out.push_back(p.ToString());
    }
    std::set<std::string> rasterised;
    for (PictureRef pic : world.Pictures().All()) {
        if (rasterised.insert(pic->base).second) {
            std::string error;
            int w = std::max(1, static_cast<int>(std::lround(pic->width)));
            int h = std::max(1, static_cast<int>(std::lround(pic->height)));
            if (SDL_Surface* s = RasterisePictureFile(assetDir + "/" + pic->base, w, h, error)) SDL_FreeSurface(s);
            else out.push_back(pic->path + ": does not rasterise: " + error);
        }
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
