// Which rasters are copied without blending: opaque inside, at most antialiased at the rim.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/raster_pool.h"

namespace hl::sdl {
namespace {

struct Case {
    const char* what;
    int x, y;       // the one pixel that is not fully opaque
    Uint32 alpha;
    bool opaque;
};

TEST(MakeOpaque, AcceptsOnlyAnAntialiasedRim) {
    const Case cases[] = {
        {"every pixel opaque", -1, -1, 0xff, true},
        {"an antialiased corner", 0, 0, 0xc0, true},
        {"an antialiased bottom edge", 3, 7, 0x90, true},
        {"a see-through rim pixel", 7, 2, 0x10, false},
        {"an inside pixel not quite opaque", 3, 3, 0xfe, false},
    };
    for (const auto& c : cases) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xff336699);
        Uint32* pixel = c.x >= 0 ? static_cast<Uint32*>(s->pixels) + (c.y * s->pitch / 4 + c.x) : nullptr;
        if (pixel) *pixel = (c.alpha << 24) | 0x336699;
        EXPECT_EQ(MakeOpaque(s), c.opaque) << c.what;
        if (c.opaque && pixel) {
            EXPECT_EQ(*pixel >> 24, 0xffu) << c.what;
        }
        SDL_FreeSurface(s);
    }
}

}  // namespace
}  // namespace hl::sdl
