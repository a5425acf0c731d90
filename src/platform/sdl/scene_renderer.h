#pragma once
// Draws a world onto an SDL renderer: every shown object in tree order (pictures, plain
// rects, text) within its clip masks, then the overlays, then (on request) the outline
// and name of every control a tap can reach.
#include <SDL.h>

#include <cstdint>

#include "platform/core/world.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/text_cache.h"

namespace hl::sdl {

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, PictureCache& pictures, TextCache& text)
        : renderer_(renderer), pictures_(pictures), text_(text) {}

    void Draw(const World& world, const CanvasView& view, uint64_t frame, bool showHotspots);

private:
    /// `now` is the world's time: a control pressed then is drawn darker (TapControl::pressedUntil).
    void DrawItem(const LayoutItem& item, const CanvasView& view, uint64_t frame, double now);
    void DrawText(const std::string& text, const std::string& role, float canvasSize, const Color& color,
                  const std::string& align, const Rect& rect, const CanvasView& view, uint64_t frame);
    void DrawOverlays(const World& world, const CanvasView& view, uint64_t frame);
    void DrawHotspots(const World& world, const std::vector<LayoutItem>& items, const CanvasView& view,
                      uint64_t frame);
    void Clip(const std::optional<Rect>& clip, const CanvasView& view);
    void Fill(const PixelRect& r, const Color& c);

    SDL_Renderer* renderer_;
    PictureCache& pictures_;
    TextCache& text_;
};

}  // namespace hl::sdl
