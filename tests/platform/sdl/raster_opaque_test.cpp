// Which rasters are copied without blending: opaque inside, at most antialiased at the rim;
// and a picture that is one plain rect is filled with its colour, like the rasteriser would.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/sdl/raster_pool.h"

namespace hl::sdl {
namespace {

// Tests two shortcuts around ordinary drawing: MakeOpaque on small surfaces built in memory, and
// RasterisePictureFile on SVG files written to the temporary directory. Both run tables of cases
// that pair an input which qualifies for the shortcut with near misses which must not, and then
// read single ARGB8888 pixels to see what was done.
struct Case {
    const char* what;
    // Coordinates of -1 leave the surface uniformly opaque. On the 8 x 8 surface the rim is row or
    // column 0 or 7.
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
        // The pitch is in bytes and the pointer steps in 4-byte pixels, hence the division: with a
        // pitch of 32, pixel (3, 7) is at index 7 * 32 / 4 + 3 = 59.
        Uint32* pixel = c.x >= 0 ? static_cast<Uint32*>(s->pixels) + (c.y * s->pitch / 4 + c.x) : nullptr;
        if (pixel) *pixel = (c.alpha << 24) | 0x336699;
        EXPECT_EQ(MakeOpaque(s), c.opaque) << c.what;
        // Accepting the surface is not enough: the rim pixel's alpha must also have been raised,
        // for example from 0xc0 to 0xff.
        if (c.opaque && pixel) {
            EXPECT_EQ(*pixel >> 24, 0xffu) << c.what;
        }
        SDL_FreeSurface(s);
    }
}

// The colour at a pixel of an ARGB8888 surface.
Uint32 At(const SDL_Surface* s, int x, int y) {
    // The row offset is added to a byte pointer, since the pitch counts bytes; only then is the
    // row indexed by pixel.
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
}

TEST(RasterisePictureFile, APlainRectIsFilledAsTheRasteriserWouldDrawIt) {
    const auto dir = std::filesystem::temp_directory_path();
    const struct {
        const char* svg;
        // 0 marks a case that must not take the plain fill; it is tested as a flag below, not
        // compared as a colour.
        Uint32 centre;
    } cases[] = {
        {"<!-- a cover -->\n<rect width=\"72\" height=\"128\" fill=\"#0b1426\"/>", 0xff0b1426},
        {"<rect width=\"72\" height=\"128\" fill=\"#0b1426\" fill-opacity=\"0.5\"/>", 0},  // rasterised
        {"<rect width=\"36\" height=\"128\" fill=\"#0b1426\"/>", 0},                        // half: rasterised
    };
    for (const auto& c : cases) {
        const auto path = (dir / "plain_rect_test.svg").string();
        std::ofstream(path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"72\" height=\"128\" "
                               "viewBox=\"0 0 72 128\">" << c.svg << "</svg>\n";
        std::string error;
        // Twice the 72 x 128 of the SVG, so the fill has to cover the requested size and not the
        // file's own.
        SDL_Surface* s = RasterisePictureFile(path, 144, 256, error);
        ASSERT_NE(s, nullptr) << error;
        EXPECT_EQ(s->w, 144);
        EXPECT_EQ(s->h, 256);
        if (c.centre) {
            // The centre and two opposite corners, (0, 0) and (143, 255), show that the fill
            // reaches the last row and column.
            EXPECT_EQ(At(s, 72, 128), c.centre) << c.svg;
            EXPECT_EQ(At(s, 0, 0), c.centre) << c.svg;
            EXPECT_EQ(At(s, 143, 255), c.centre) << c.svg;
        } else {
            EXPECT_NE(At(s, 0, 0) >> 24, 0u) << "drawn by the rasteriser: " << c.svg;
            // The half-width rect ends at 36 * 2 = 72, so column 72 is the first one outside it;
            // the half-transparent rect does cover this pixel, but not with full alpha.
            EXPECT_NE(At(s, 72, 128), 0xff0b1426u) << c.svg;
        }
        SDL_FreeSurface(s);
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace hl::sdl
