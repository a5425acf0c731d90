#pragma once
// Pictures as textures at the size they are drawn. Each frame first says which pictures
// at which pixel sizes it shows (Want, which starts their rasterising), then takes each
// one it draws, waiting where it must (Need) or not (Texture, for a picture hidden under
// a cover). Rasterising runs on worker threads; textures are made on the main thread. Least recently drawn textures go first when the budget is
// exceeded, so only what is on screen (and what was lately) is held at full size.
//
// No frame shows a missing picture: one that has no texture at any size is waited for
// in the frame that first needs it (its rasterising runs in parallel with every other
// picture that frame wants). One that has a copy at another size (the window was resized)
// is drawn from that copy for at most one frame, then its sharp copy is waited for.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/picture.h"
#include "platform/sdl/picture_parts.h"
#include "platform/sdl/raster_pool.h"
#include "platform/sdl/text_cache.h"

namespace hl::sdl {

struct RasterStats {
    uint64_t needs = 0;          ///< times a picture was needed at a size it was not sharp at
    uint64_t sharpAfterNeed = 0; ///< those that were then drawn sharp
    int worstFrames = 0;         ///< most frames from first needed to first drawn sharp
    uint64_t staleDraws = 0;     ///< draws from a copy at another size
    uint64_t waits = 0;          ///< times the main thread waited for a raster
    double waitSeconds = 0;      ///< main-thread time spent waiting
    uint64_t rasterised = 0;     ///< rasters made
    uint64_t evicted = 0;        ///< textures dropped for the budget
    size_t bytes = 0;            ///< texture bytes held now
    size_t peakBytes = 0;
};

/// What to draw a picture with now.
struct DrawnPicture {
    SDL_Texture* texture = nullptr;  ///< nullptr only when the picture cannot be read
    bool sharp = false;              ///< made at exactly the size asked for
    bool opaque = false;             ///< every pixel opaque: can be copied without blending
    /// What is worth drawing of it (see picture_parts.h); valid until the next EndFrame.
    const std::vector<PicturePart>* parts = nullptr;
};

class PictureCache {
public:
    /// Opaque pictures are kept in `opaqueFormat` (the screen's own, so they are copied
    /// without conversion); the rest in ARGB8888.
    PictureCache(SDL_Renderer* renderer, TextCache& text, DebugLog& log, std::string assetRoot, size_t budgetBytes,
                 Uint32 opaqueFormat = SDL_PIXELFORMAT_ARGB8888, unsigned threads = 0);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    void BeginFrame(uint64_t frame);
    /// This frame shows `picture` at `width` x `height` pixels.
    void Want(PictureRef picture, int width, int height);
    /// The texture to draw a wanted picture with, waiting for it as the note above says:
    /// sharp, or a copy at another size for one frame.
    DrawnPicture Need(PictureRef picture, int width, int height);
    /// The same without waiting: whatever there is now, if anything.
    DrawnPicture Texture(PictureRef picture, int width, int height);
    /// Keeps the textures within the budget.
    void EndFrame();
    /// Drops every texture (the renderer is going away or was reset).
    void Clear();

    const RasterStats& Stats() const { return stats_; }
    size_t Budget() const { return budget_; }

private:
    using Size = std::pair<int, int>;
    /// One picture at one pixel size: its texture once made, its raster while under way.
    struct Slot {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t lastDrawn = 0;
        uint64_t lastWanted = 0;  ///< the last frame that asked for this size
        bool opaque = false;
        std::vector<PicturePart> parts;
        std::optional<RasterPool::JobId> job;
        uint64_t since = 0;                   ///< the frame that first asked for it
        std::optional<uint64_t> neededSince;  ///< asked for and not yet drawn sharp, since
    };
    struct Entry {
        std::map<Size, Slot> sizes;
        bool failed = false;
    };

    Size Clamp(PictureRef picture, int width, int height) const;
    void Accept(PictureRef picture, Entry& e, Size size, RasterPool::Result result);
    /// Drops the sizes of `e` not drawn this frame.
    void DropUnusedSizes(Entry& e);
    void Release(Slot& slot);

    SDL_Renderer* renderer_;
    TextCache& text_;
    DebugLog& log_;
    std::string root_;
    size_t budget_;
    Uint32 opaqueFormat_;
    int maxTexture_ = 8192;
    RasterPool pool_;
    std::map<PictureRef, Entry> entries_;
    std::vector<std::pair<PictureRef, Size>> wanted_;  ///< this frame's, in order
    uint64_t frame_ = 0;
    RasterStats stats_;
};

}  // namespace hl::sdl
