#include "platform/sdl/scene_renderer.h"

#include <cmath>

namespace hl::sdl {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

int Px(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

SDL_FRect ToF(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

const Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};
/// A pressed control and what lies on it are drawn this much darker.
constexpr float kPressedShade = 0.7f;

bool OnScreen(const LayoutItem& item) {
    Rect v = item.Visible().Intersect(kCanvas);
    return !v.Empty();
}

PixelRect PictureSize(const LayoutItem& item, const CanvasView& view) { return view.ToPixels(item.rect); }

}  // namespace

void SceneRenderer::Clip(const std::optional<Rect>& clip, const CanvasView& view) {
    Rect area = clip ? clip->Intersect(kCanvas) : kCanvas;
    PixelRect p = view.ToPixels(area);
    // Whole pixels, rounded outwards from the edges so neighbouring masks meet without a gap.
    int x0 = static_cast<int>(std::floor(p.x + 0.01f)), y0 = static_cast<int>(std::floor(p.y + 0.01f));
    int x1 = static_cast<int>(std::ceil(p.x + p.w - 0.01f)), y1 = static_cast<int>(std::ceil(p.y + p.h - 0.01f));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SceneRenderer::Fill(const PixelRect& r, const Color& c) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_FRect f = ToF(r);
    SDL_RenderFillRectF(renderer_, &f);
}

void SceneRenderer::Draw(const World& world, const CanvasView& view, uint64_t frame, bool showHotspots) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    std::vector<LayoutItem> items = world.Layout();
    pictures_.BeginFrame(frame);
    for (const auto& item : items) {
        const auto& image = item.object->image;
        if (!image || !image->picture || DrawnOpacity(*image) <= 0 || !OnScreen(item)) continue;
        PixelRect p = PictureSize(item, view);
        pictures_.Want(image->picture, Px(p.w), Px(p.h));
    }
    pictures_.Settle();
    for (const auto& item : items)
        if (OnScreen(item)) DrawItem(item, view, frame, world.Now());
    DrawOverlays(world, view, frame);
    if (showHotspots) DrawHotspots(world, items, view, frame);
    SDL_RenderSetClipRect(renderer_, nullptr);
    pictures_.EndFrame();
    text_.EndFrame(frame);
}

void SceneRenderer::DrawItem(const LayoutItem& item, const CanvasView& view, uint64_t frame, double now) {
    const GameObject& o = *item.object;
    Clip(item.clip, view);
    const float shade = o.ShowsPressed(now) ? kPressedShade : 1;
    if (o.image && !item.rect.Empty()) {
        const ImageElement& image = *o.image;
        float opacity = DrawnOpacity(image);
        PixelRect p = PictureSize(item, view);
        if (!image.picture) {
            Fill(p, {image.color.r * shade, image.color.g * shade, image.color.b * shade, opacity});
        } else if (opacity > 0) {
            DrawnPicture d = pictures_.Texture(image.picture, Px(p.w), Px(p.h));
            if (SDL_Texture* t = d.texture) {
                SDL_SetTextureColorMod(t, Byte(image.color.r * shade), Byte(image.color.g * shade),
                                       Byte(image.color.b * shade));
                SDL_SetTextureAlphaMod(t, Byte(opacity));
                // An opaque picture at full opacity is copied, not blended: a full view costs a copy.
                bool copy = d.opaque && opacity >= 1;
                SDL_SetTextureBlendMode(t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                if (d.sharp) {
                    // Pixel for pixel on whole pixels, so nothing is resampled.
                    SDL_Rect r{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)), Px(p.w), Px(p.h)};
                    SDL_RenderCopy(renderer_, t, nullptr, &r);
                } else {
                    SDL_FRect f = ToF(p);
                    SDL_RenderCopyF(renderer_, t, nullptr, &f);
                }
            }
        }
    }
    if (o.text) {
        Color c = o.text->color;
        c = {c.r * shade, c.g * shade, c.b * shade, c.a};
        DrawText(o.text->text, o.text->font, o.text->size * item.scale, c, o.text->align, item.rect, view, frame);
    }
}

void SceneRenderer::DrawText(const std::string& text, const std::string& role, float canvasSize,
                             const Color& color, const std::string& align, const Rect& rect, const CanvasView& view,
                             uint64_t frame) {
    PixelRect box = view.ToPixels(rect);
    int wrap = rect.Empty() ? 0 : static_cast<int>(box.w);
    TextTexture t = text_.Get(text, role, Px(canvasSize * view.Scale()), wrap, align, frame);
    if (!t.texture) return;
    float x = box.x + (box.w - t.width) / 2;
    if (align == "left") x = box.x;
    if (align == "right") x = box.x + box.w - t.width;
    SDL_FRect dst{std::round(x), std::round(box.y + (box.h - t.height) / 2), static_cast<float>(t.width),
                  static_cast<float>(t.height)};
    SDL_SetTextureColorMod(t.texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(t.texture, Byte(color.a));
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
}

void SceneRenderer::DrawOverlays(const World& world, const CanvasView& view, uint64_t frame) {
    Clip(std::nullopt, view);
    for (const Overlay* overlay : world.Overlays())
        for (const OverlayShape& s : overlay->Shapes()) {
            Fill(view.ToPixels(s.rect), s.color);
            if (!s.text.empty()) DrawText(s.text, "plain", s.textSize, s.textColor, "center", s.rect, view, frame);
        }
}

void SceneRenderer::DrawHotspots(const World& world, const std::vector<LayoutItem>& items, const CanvasView& view,
                                 uint64_t frame) {
    Clip(std::nullopt, view);
    const Color outline{1, 0.1f, 0.6f, 1};
    for (const auto& item : items) {
        const GameObject& o = *item.object;
        if (!o.control || !o.control->enabled || !OnScreen(item)) continue;
        Rect visible = item.Visible().Intersect(kCanvas);
        if (world.HitTest({visible.cx, visible.cy}).object != &o) continue;  // covered: no tap reaches it
        PixelRect p = view.ToPixels(visible);
        SDL_SetRenderDrawColor(renderer_, Byte(outline.r), Byte(outline.g), Byte(outline.b), 255);
        for (int i = 0; i < 2; ++i) {
            SDL_FRect f{p.x + i, p.y + i, p.w - 2 * i, p.h - 2 * i};
            SDL_RenderDrawRectF(renderer_, &f);
        }
        Rect label{visible.cx, visible.Top() - 12, visible.w, 24};
        Fill(view.ToPixels(label), {0, 0, 0, 0.6f});
        DrawText(o.Name(), "plain", 16, {1, 1, 1, 1}, "center", label, view, frame);
    }
}

}  // namespace hl::sdl
