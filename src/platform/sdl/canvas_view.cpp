/*
 * Fits the canvas into the target with one scale and two offsets, which both directions of the
 * mapping share.
 */
#include "platform/sdl/canvas_view.h"

#include <algorithm>

#include "platform/core/layout.h"

namespace hl::sdl {

CanvasView::CanvasView(int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(pixelWidth, 1)), pixelHeight_(std::max(pixelHeight, 1)) {
    // The tighter axis sets the scale and the other gets equal bars: a 1000 x 1280 target gives
    // scale 1 and offsetX_ 140.
    scale_ = std::min(pixelWidth_ / kCanvasWidth, pixelHeight_ / kCanvasHeight);
    offsetX_ = (pixelWidth_ - kCanvasWidth * scale_) / 2;
    offsetY_ = (pixelHeight_ - kCanvasHeight * scale_) / 2;
}

PixelRect CanvasView::CanvasPixels() const {
    return {offsetX_, offsetY_, kCanvasWidth * scale_, kCanvasHeight * scale_};
}

PixelRect CanvasView::ToPixels(const Rect& r) const {
    // Canvas y grows upwards, so the rect's top edge gives the smaller pixel y.
    return {offsetX_ + (r.Left() + kCanvasWidth / 2) * scale_, offsetY_ + (kCanvasHeight / 2 - r.Top()) * scale_,
            r.w * scale_, r.h * scale_};
}

std::optional<Vec2> CanvasView::ToCanvas(float px, float py) const {
    Vec2 p{(px - offsetX_) / scale_ - kCanvasWidth / 2, kCanvasHeight / 2 - (py - offsetY_) / scale_};
    // Points exactly on the canvas edge count as inside.
    if (p.x < -kCanvasWidth / 2 || p.x > kCanvasWidth / 2 || p.y < -kCanvasHeight / 2 || p.y > kCanvasHeight / 2)
        return std::nullopt;
    return p;
}

}  // namespace hl::sdl
