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
#include <optional>
#include <vector>

#include "platform/core/effects.h"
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

/// How an item is drawn besides where the layout put it: faded (a crossfade's old view),
/// as another of its object's drawings.
struct DrawVariant {
    float opacity = 1;  ///< times its own opacity
    int partBase = 0;   ///< added to the op's part, so it is not mistaken for the object's own drawing
};

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, PictureCache& pictures, TextCache& text);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    /// Draws `world`, with `effects` (effects.h) changing how the objects they name are
    /// drawn (without them, or with none running, exactly as the world stands), and
    /// `marks` over it.
    void Draw(const World& world, const CanvasView& view, uint64_t frame, bool showHotspots,
              const Effects* effects = nullptr, const std::vector<Mark>& marks = {});
    /// Forgets what the target holds (it was lost or replaced): the next frame is drawn whole.
    void Invalidate();
    const RedrawStats& Stats() const { return stats_; }
    /// The last frame showed ambient motion: the next motion step draws something new.
    bool Moving() const { return moving_; }

private:
    /// A picture op's texture is looked up once the ops above it are known.
    struct Wanted {
        PictureRef picture = nullptr;
        int width = 0, height = 0;
        /// Drawn at its raster's size; false while motion scales it (core/motion.h), so one
        /// raster serves every step of a breath.
        bool atSize = true;
    };
    void Collect(const World& world, const std::vector<LayoutItem>& items, const CanvasView& view, uint64_t frame,
                 bool showHotspots);
    /// `now` is the world's time: a control pressed then is drawn darker (TapControl::pressedUntil),
    /// and an object with a Motion is drawn in its pose then, unless motion is reduced.
    void AddItem(const LayoutItem& item, const CanvasView& view, uint64_t frame, double now, DrawVariant variant = {});
    /// The raster a picture is made at, where it is not the size it is drawn at.
    struct Raster {
        PixelRect size;
        bool atSize = true;  ///< false: the draw scales it (Wanted::atSize)
    };
    void AddPicture(const void* owner, int part, PictureRef picture, const PixelRect& p, const Color& tint,
                    float opacity, const SDL_Rect& clip, std::optional<Raster> raster = std::nullopt);
    /// The items with effects on them: moved, decorated, crossfaded.
    void CollectWithEffects(const std::vector<LayoutItem>& items, const Effects& effects, const CanvasView& view,
                            uint64_t frame, double now);
    void CloseSubtree(const std::vector<LayoutItem>& items, size_t first, size_t end, const Effects& effects,
                      const CanvasView& view, uint64_t frame, double now);
    void AddEcho(const std::vector<LayoutItem>& items, size_t index, const Look& look, const CanvasView& view);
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
    bool still_ = false;  // motion reduced for the frame being collected (World::ReducedMotion)
    bool moving_ = false;
    int width_ = 0, height_ = 0;
    std::vector<DrawOp> ops_, drawn_;
    std::vector<Wanted> wanted_;  ///< beside ops_
    SDL_Texture* glow_ = nullptr;
    RedrawStats stats_;
    const Effects* effects_ = nullptr;  ///< this frame's, when any
};

}  // namespace hl::sdl
