#pragma once
// Draws a world onto an SDL renderer: every shown object in tree order (pictures, plain
// rects, text) within its clip masks, then the overlays, then (on request) the outline
// and name of every control a tap can reach, then the marks the caller lays over it
// (marks.h: the tap reveal's glow, the focus ring, a name label).
//
// A frame is first collected as a list of drawing operations. What is fully hidden under
// something opaque, fully transparent, or outside the target is left out. On a renderer
// whose target keeps its pixels between frames (SDL's software renderer, the headless
// surface) only the rects where this frame's list differs from the last one's are drawn
// again; a still frame draws nothing. Other renderers draw every frame whole.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/world.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/draw_ops.h"
#include "platform/sdl/marks.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_cache.h"

namespace hl::sdl {

struct RedrawStats {
    uint64_t frames = 0;
    uint64_t stillFrames = 0;  ///< frames that drew nothing
    uint64_t wholeFrames = 0;  ///< frames drawn whole
    double pixels = 0;         ///< target pixels redrawn, all frames
    int unready = 0;           ///< pictures the last frame left out while they are rasterised
};

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, PictureCache& pictures, TextCache& text);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const World& world, const CanvasView& view, uint64_t frame, bool showHotspots,
              const std::vector<Mark>& marks = {});
    /// Forgets what the target holds (it was lost or replaced): the next frame is drawn whole.
    void Invalidate();
    const RedrawStats& Stats() const { return stats_; }

private:
    /// A picture op's texture is looked up once the ops above it are known.
    struct Wanted {
        PictureRef picture = nullptr;
        int width = 0, height = 0;
    };
    void Collect(const World& world, const std::vector<LayoutItem>& items, const CanvasView& view, uint64_t frame,
                 bool showHotspots);
    /// `now` is the world's time: a control pressed then is drawn darker (TapControl::pressedUntil).
    void AddItem(const LayoutItem& item, const CanvasView& view, uint64_t frame, double now);
    void AddText(const void* owner, int part, const std::string& text, const std::string& role, float canvasSize,
                 const Color& color, const std::string& align, const Rect& rect, const SDL_Rect& clip,
                 const CanvasView& view, uint64_t frame);
    void AddFill(const void* owner, int part, const PixelRect& r, const Color& c, const SDL_Rect& clip);
    void AddHotspots(const World& world, const std::vector<LayoutItem>& items, const CanvasView& view, uint64_t frame);
    // The marks (scene_marks.cpp).
    void AddMark(const Mark& mark, const CanvasView& view, uint64_t frame);
    void AddGlow(const void* owner, int part, const Rect& rect, const Color& color, const CanvasView& view);
    void AddRing(const Mark& mark, const CanvasView& view);
    void AddLabel(const Mark& mark, const CanvasView& view, uint64_t frame);
    /// The soft round glow every glow and dot is drawn with, made once.
    SDL_Texture* GlowTexture();
    /// Takes each picture's texture, top to bottom, and drops what cannot be seen.
    void Resolve();
    void Redraw(const SDL_Rect& area);
    void Run(const DrawOp& op, const SDL_Rect& area);

    SDL_Renderer* renderer_;
    PictureCache& pictures_;
    TextCache& text_;
    bool keepsPixels_ = false;  ///< the target still holds the last frame when the next begins
    bool whole_ = true;
    int width_ = 0, height_ = 0;
    std::vector<DrawOp> ops_, drawn_;
    std::vector<Wanted> wanted_;  ///< beside ops_
    SDL_Texture* glow_ = nullptr;
    RedrawStats stats_;
};

}  // namespace hl::sdl
