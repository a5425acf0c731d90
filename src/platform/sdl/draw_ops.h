#pragma once
// A frame as a list of drawing operations, and what changed from the frame before: the
// scene renderer keeps the last frame's list and redraws only the rects where the two
// lists differ, so what stands still is not drawn again.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/picture_parts.h"

namespace hl::sdl {

struct DrawOp {
    enum class Kind { Picture, Fill, Text };
    // Who it is across frames: an object (or overlay) and which of its drawings.
    const void* owner = nullptr;
    int part = 0;

    Kind kind = Kind::Fill;
    SDL_Texture* texture = nullptr;
    uint64_t content = 0;  ///< what the texture shows (a picture and size, a text), as textures get reused
    SDL_FRect dst{};
    bool exact = false;    ///< dst is on whole pixels and the texture's own size: drawn part by part
    SDL_Rect clip{};       ///< in target pixels
    SDL_Color color{255, 255, 255, 255};  ///< fill colour, or a texture's tint and opacity
    bool opaque = false;   ///< the texture is opaque all over
    const std::vector<PicturePart>* parts = nullptr;
    bool moves = false;    ///< posed by ambient motion (core/motion.h): it changes by itself

    /// The target pixels it can touch: dst rounded outwards, within the clip.
    SDL_Rect Bounds() const;
    /// The target pixels where it is opaque, before its opacity: at full opacity it hides
    /// what is under them, at less it hides that much of it.
    std::vector<SDL_Rect> Covers() const;
    /// Draws the same pixels as `other`.
    bool SameAs(const DrawOp& other) const;
    /// Drawn within a rect that cuts it at the sides, it draws there what it draws whole:
    /// it is not scaled (SDL's software renderer scales a cut picture with other rounding).
    bool CutsCleanly() const;
};

/// Rects of the target to redraw, merged while they overlap.
class DirtyRegion {
public:
    void Add(const SDL_Rect& r);
    const std::vector<SDL_Rect>& Rects() const { return rects_; }
    bool Empty() const { return rects_.empty(); }

private:
    std::vector<SDL_Rect> rects_;
};

/// Where `now` draws differently from `before`; `whole` (the target) when the order of
/// what both draw changed.
DirtyRegion Changes(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now, const SDL_Rect& whole);

/// The rects to draw again for `changed`: each grown sideways over every op in `ops` it
/// would cut at the sides and that does not cut cleanly, merged, until none is cut so.
DirtyRegion RedrawArea(const DirtyRegion& changed, const std::vector<DrawOp>& ops);

/// Whether `inner` lies within `outer`.
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);

}  // namespace hl::sdl
