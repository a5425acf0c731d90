#pragma once
// What the drawing layer lays over a frame to help a player find things: none of it is
// the world's (a snapshot never holds it), it is drawn over everything, and it takes no
// taps. Rects and points are in canvas units.
#include <string>

#include "platform/core/geometry.h"

namespace hl::sdl {

struct Mark {
    enum class Kind {
        Glow,    ///< a soft warm glow over `rect` and a little beyond (the tap reveal, a pulse)
        Ring,    ///< a ring round `rect` (the keyboard focus)
        Dot,     ///< a small lasting spark at `rect`'s top right corner ("show what I can tap")
        Label,   ///< `text` in a small dark box beside the point `rect.cx`, `rect.cy` (a name)
    };
    Kind kind = Kind::Glow;
    Rect rect;
    float strength = 1;  ///< 0 to 1: how strongly it shows (a glow fading out)
    std::string text;    ///< a Label's words
    const void* owner = nullptr;  ///< who it marks (the object), so an unchanged mark is not redrawn
};

}  // namespace hl::sdl
