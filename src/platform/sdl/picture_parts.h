#pragma once
// The parts of a picture worth drawing. A picture is cut into bands of rows; fully
// see-through bands are left out, so an empty strip picture or a clear margin costs
// nothing, and fully opaque bands are copied rather than blended (blending is what SDL's
// software renderer spends its time on). Bands span the whole width and are drawn as the
// whole picture clipped to their rows: SDL 2.26's software renderer blends a source rect
// or a clip narrower than the picture by other rounding, which shows as steps in a soft
// gradient.
#include <SDL.h>

#include <vector>

namespace hl::sdl {

struct PicturePart {
    SDL_Rect rect;        ///< in the picture's pixels
    bool opaque = false;  ///< every pixel fully opaque
};

/// The parts of an ARGB8888 surface: full-width bands of `band` rows (the last one
/// shorter) that together hold every pixel that is not fully transparent, none
/// overlapping, neighbours of a kind merged. Empty for a fully transparent surface.
std::vector<PicturePart> FindParts(const SDL_Surface* surface, int band = 16);

}  // namespace hl::sdl
