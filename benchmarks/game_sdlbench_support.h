#pragma once
// What the front-end benchmarks share: SDL started as the program starts it, the game's
// world and drawer on a screen, and the process's memory and CPU figures.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <time.h>

#include <fstream>
#include <memory>
#include <string>

#include "app/session.h"
#include "game/game_module.h"
#include "platform/ads/simulated_ads.h"
#include "platform/sdl/frame_drawer.h"
#include "platform/sdl/gl_probe.h"
#include "platform/store/pref_store.h"

namespace bench {

inline const std::string kAssets = std::string(HL_SOURCE_DIR) + "/assets";

/// A line of /proc/self/status in megabytes: "VmRSS" (resident now) or "VmHWM" (peak).
inline double StatusMegabytes(const std::string& key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

/// CPU seconds of the whole process (every thread: the raster pool's, a GL driver's).
inline double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

struct Libraries {
    Libraries() {
        hl::sdl::StartGlProbe();  // as the program does before SDL starts
        SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    ~Libraries() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

/// A window as the game opens one at `w` x `h`: its own renderer choice, or SDL's
/// software renderer.
inline std::unique_ptr<hl::sdl::Screen> OpenWindow(int w, int h, bool software = false) {
    hl::sdl::ScreenOptions o;
    o.width = w;
    o.height = h;
    o.software = software;
    std::string error;
    auto screen = hl::sdl::Screen::Open(o, error);
    if (!screen) std::abort();
    return screen;
}

inline std::string RendererName(SDL_Renderer* r) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(r, &info) == 0 ? info.name : "?";
}

/// The world, its services, the ads and a drawer, as the program sets them up.
struct Game {
    Game(hl::sdl::Screen& screen, const std::string& scene) {
        hl::sdl::DrawerOptions d;
        d.assetDir = kAssets;
        d.fonts = hl::sdl::FontTable::Find(Hearthlight().fonts, {kAssets + "/fonts"});
        drawer = std::make_unique<hl::sdl::FrameDrawer>(screen, log, d);
        session = std::make_unique<hl::app::Session>(hl::Services{store.get(), &sound, &browser, &log, &clock, &ads},
                                                     Hearthlight(), kAssets, scene);
        session->beforeWorldEnds = [this] { drawer->ForgetPictures(); };
        session->onWorldMade = [this](hl::World& world) { world.AddOverlay(&ads); };
        if (!session->Start()) std::abort();
    }
    ~Game() { session.reset(); }
    hl::World& world() { return session->world(); }
    void Frame() {
        world().RunFrame();
        drawer->Draw(world());
        drawer->Present();
    }

    std::unique_ptr<hl::PrefStore> store = hl::MakeMemoryStore();
    hl::SilentSoundOutput sound;
    hl::RecordingBrowser browser;
    hl::RecordingLog log;
    hl::FakeClock clock;
    hl::ads::SimulatedAds ads;
    std::unique_ptr<hl::sdl::FrameDrawer> drawer;
    std::unique_ptr<hl::app::Session> session;
};

}  // namespace bench
