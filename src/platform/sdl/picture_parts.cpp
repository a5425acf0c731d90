/*
 * Sorts a surface's rows into clear, opaque and mixed bands by reading the alpha byte of each
 * pixel, then merges neighbours of one kind into the parts to draw.
 */
#include "platform/sdl/picture_parts.h"

#include <algorithm>

namespace hl::sdl {
namespace {

enum class Band { Clear, Opaque, Mixed };

Band Classify(const SDL_Surface* s, int y0, int y1) {
    bool any = false, all = true;
    for (int y = y0; y < y1; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            Uint32 a = row[x] >> 24;
            any |= a != 0;
            all &= a == 0xff;
        }
    }
    return !any ? Band::Clear : all ? Band::Opaque : Band::Mixed;
}

}  // namespace

std::vector<PicturePart> FindParts(const SDL_Surface* s, int cell) {
    std::vector<PicturePart> parts;
    Band last = Band::Clear;
    for (int y0 = 0; y0 < s->h; y0 += cell) {
        int y1 = std::min(s->h, y0 + cell);
        Band band = Classify(s, y0, y1);
        // A match with last implies a part was already pushed, because last starts as Clear, so
        // back() is never called on an empty vector. Opaque bands at 0-16 and 16-32 become one
        // part of 32 rows.
        if (band != Band::Clear && band == last) parts.back().rect.h = y1 - parts.back().rect.y;
        else if (band != Band::Clear) parts.push_back({{0, y0, s->w, y1 - y0}, band == Band::Opaque});
        last = band;
    }
    return parts;
}

}  // namespace hl::sdl
