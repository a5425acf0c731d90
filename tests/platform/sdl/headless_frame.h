#pragma once
// A test world drawn headless by the real drawer, with pixels to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "game/game_module.h"
#include "platform/sdl/frame_drawer.h"
#include "support/test_world.h"

namespace hl::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

/// SDL for a headless test: no video, images and fonts on.
class SdlLibraries {
public:
    SdlLibraries() {
        SDL_Init(SDL_INIT_EVENTS);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    ~SdlLibraries() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

class HeadlessFrame {
public:
    /// `hotspots` outlines every control a tap reaches, as --show-hotspots does.
    explicit HeadlessFrame(TestWorld& tw, int width = 720, int height = 1280, size_t budget = size_t{96} << 20,
                           bool hotspots = false) {
        std::string error;
        sdl::ScreenOptions o;
        o.headless = true;
        o.width = width;
        o.height = height;
        screen = sdl::Screen::Open(o, error);
        sdl::DrawerOptions d;
        d.assetDir = tw.AssetRoot();
        d.fonts = sdl::FontTable::Find(Hearthlight().fonts, {});
        d.pictureBudgetBytes = budget;
        d.showHotspots = hotspots;
        drawer = std::make_unique<sdl::FrameDrawer>(*screen, tw.log, d);
    }
    void Draw(const World& world) { drawer->Draw(world); }
    /// The pixel at target coordinates.
    Rgba At(int x, int y) const {
        Uint32 p = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(screen->Renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &p, 4);
        return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255),
                static_cast<int>(p >> 24)};
    }
    /// The pixel under a canvas point.
    Rgba AtCanvas(float x, float y) const {
        auto px = screen->View().ToPixels({x, y, 0, 0});
        return At(static_cast<int>(px.x), static_cast<int>(px.y));
    }

    SdlLibraries libraries;
    std::unique_ptr<sdl::Screen> screen;
    std::unique_ptr<sdl::FrameDrawer> drawer;
};

/// Within `tolerance` per channel of the wanted colour (alpha ignored).
inline ::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 6) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

}  // namespace hl::test
