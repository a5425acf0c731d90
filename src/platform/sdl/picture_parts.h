#pragma once
// The parts of a picture worth drawing. A picture is cut into cells; fully see-through
// cells are left out, so a frame with a clear middle or an empty strip picture costs
// nothing there, and fully opaque cells are copied rather than blended (blending is
// what SDL's software renderer spends its time on).
#include <SDL.h>

#include <vector>

namespace hl::sdl {

struct PicturePart {
    SDL_Rect rect;        ///< in the picture's pixels
    bool opaque = false;  ///< every pixel fully opaque
};

/// The parts of an ARGB8888 surface: rects that together hold every pixel that is not
/// fully transparent, none overlapping. Empty for a fully transparent surface. A
/// surface too busy to cut into few parts is one part, its bounding box.
std::vector<PicturePart> FindParts(const SDL_Surface* surface, int cell = 16);

}  // namespace hl::sdl
