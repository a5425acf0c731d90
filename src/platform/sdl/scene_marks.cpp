// The marks laid over a frame (marks.h): the reveal's glow, the focus ring, the lasting
// sparks and the name label. Each is an ordinary drawing operation, so the redraw of
// changed rects treats them as it treats the scene.
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/sdl/scene_renderer.h"

namespace hl::sdl {
namespace {

constexpr int kGlowPixels = 64;   ///< the glow texture's side; it is stretched smooth
constexpr int kMarkPart = 1000;   ///< marks' parts lie above every part an object draws itself
constexpr float kGlowReach = 0.3f;  ///< a glow spreads this much of the control's size beyond it
constexpr float kDotSize = 34;    ///< canvas units
constexpr float kLabelText = 22;  ///< canvas units
constexpr float kLabelPad = 8;    ///< canvas units round the label's words
const Color kCandle{0.969f, 0.784f, 0.310f, 1};  // candle #f7c84f
const Color kFlame{1, 0.957f, 0.780f, 1};        // flame #fff4c7
const Color kNight{0.043f, 0.078f, 0.149f, 1};   // night-deep #0b1426

int PartOf(const Mark& m, int sub) { return kMarkPart + static_cast<int>(m.kind) * 16 + sub; }

Color Faded(Color c, float strength) {
    c.a *= Clamp01(strength);
    return c;
}

}  // namespace

SDL_Texture* SceneRenderer::GlowTexture() {
    if (glow_) return glow_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kGlowPixels, kGlowPixels, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // White, its opacity falling smoothly from the middle to nothing at the edge: tinted when drawn.
    auto* px = static_cast<Uint32*>(s->pixels);
    const float half = kGlowPixels / 2.0f;
    for (int y = 0; y < kGlowPixels; ++y)
        for (int x = 0; x < kGlowPixels; ++x) {
            float dx = (x + 0.5f - half) / half, dy = (y + 0.5f - half) / half;
            float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            float a = (1 - d * d) * (1 - d * d);
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(std::lround(a * 255)));
        }
    glow_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (glow_) SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_BLEND);
    return glow_;
}

void SceneRenderer::AddMark(const Mark& mark, const CanvasView& view, uint64_t frame) {
    switch (mark.kind) {
        case Mark::Kind::Glow: {
            const Rect& r = mark.rect;
            Rect wide{r.cx, r.cy, r.w * (1 + 2 * kGlowReach), r.h * (1 + 2 * kGlowReach)};
            AddGlow(mark.owner, PartOf(mark, 0), wide, Faded(kCandle, 0.6f * mark.strength), view);
            AddGlow(mark.owner, PartOf(mark, 1), r, Faded(kFlame, 0.3f * mark.strength), view);
            break;
        }
        case Mark::Kind::Dot: {
            Rect dot{mark.rect.Right() - kDotSize / 3, mark.rect.Top() - kDotSize / 3, kDotSize, kDotSize};
            AddGlow(mark.owner, PartOf(mark, 0), dot, Faded(kCandle, mark.strength), view);
            AddGlow(mark.owner, PartOf(mark, 1), {dot.cx, dot.cy, dot.w / 3, dot.h / 3}, Faded(kFlame, mark.strength), view);
            break;
        }
        case Mark::Kind::Ring: AddRing(mark, view); break;
        case Mark::Kind::Label: AddLabel(mark, view, frame); break;
    }
}

void SceneRenderer::AddGlow(const void* owner, int part, const Rect& rect, const Color& color, const CanvasView& view) {
    SDL_Texture* texture = GlowTexture();
    if (!texture || color.a <= 0) return;
    PixelRect p = view.ToPixels(rect);
    DrawOp op;
    op.owner = owner ? owner : this;
    op.part = part;
    op.kind = DrawOp::Kind::Picture;
    op.texture = texture;
    op.content = 1;  // always the one glow
    op.dst = {p.x, p.y, p.w, p.h};
    op.clip = {0, 0, view.PixelWidth(), view.PixelHeight()};
    op.color = {static_cast<Uint8>(std::lround(color.r * 255)), static_cast<Uint8>(std::lround(color.g * 255)),
                static_cast<Uint8>(std::lround(color.b * 255)), static_cast<Uint8>(std::lround(Clamp01(color.a) * 255))};
    ops_.push_back(op);
    wanted_.push_back({});
}

void SceneRenderer::AddRing(const Mark& mark, const CanvasView& view) {
    const void* owner = mark.owner ? mark.owner : this;
    const SDL_Rect screen{0, 0, view.PixelWidth(), view.PixelHeight()};
    PixelRect p = view.ToPixels(mark.rect);
    // A gold band with a dark line on each side, so it shows on light and dark pictures.
    const float gold = std::max(3.0f, 5 * view.Scale()), dark = std::max(1.0f, 2 * view.Scale());
    int sub = 0;
    auto frameOf = [&](float grow, float t, const Color& c) {
        PixelRect o{p.x - grow, p.y - grow, p.w + 2 * grow, p.h + 2 * grow};
        AddFill(owner, PartOf(mark, sub++), {o.x, o.y, o.w, t}, c, screen);
        AddFill(owner, PartOf(mark, sub++), {o.x, o.y + o.h - t, o.w, t}, c, screen);
        AddFill(owner, PartOf(mark, sub++), {o.x, o.y + t, t, o.h - 2 * t}, c, screen);
        AddFill(owner, PartOf(mark, sub++), {o.x + o.w - t, o.y + t, t, o.h - 2 * t}, c, screen);
    };
    frameOf(gold + 2 * dark, dark, Faded(kNight, 0.9f * mark.strength));
    frameOf(gold + dark, gold, Faded(kCandle, mark.strength));
    frameOf(dark, dark, Faded(kNight, 0.9f * mark.strength));
}

void SceneRenderer::AddLabel(const Mark& mark, const CanvasView& view, uint64_t frame) {
    if (mark.text.empty()) return;
    const float scale = view.Scale();
    const int size = std::max(1, static_cast<int>(std::lround(kLabelText * scale)));
    TextTexture t = text_.Get(mark.text, "plain", size, 0, "left", frame);
    if (!t.texture) return;
    // Beside the point, below and to the right as a tooltip sits, kept on the canvas.
    const PixelRect canvas = view.CanvasPixels();
    PixelRect at = view.ToPixels({mark.rect.cx, mark.rect.cy, 0, 0});
    const float pad = kLabelPad * scale, w = t.width + 2 * pad, h = t.height + 2 * pad;
    float x = std::clamp(at.x + 18 * scale, canvas.x, canvas.x + canvas.w - w);
    float y = at.y + 26 * scale;
    if (y + h > canvas.y + canvas.h) y = at.y - 12 * scale - h;
    const SDL_Rect screen{0, 0, view.PixelWidth(), view.PixelHeight()};
    const void* owner = mark.owner ? mark.owner : this;
    AddFill(owner, PartOf(mark, 0), {std::round(x), std::round(y), std::round(w), std::round(h)},
            Faded(kNight, 0.88f * mark.strength), screen);
    AddFill(owner, PartOf(mark, 1), {std::round(x), std::round(y + h - scale * 2), std::round(w), std::max(1.0f, std::round(2 * scale))},
            Faded(kCandle, mark.strength), screen);
    DrawOp op;
    op.owner = owner;
    op.part = PartOf(mark, 2);
    op.kind = DrawOp::Kind::Text;
    op.texture = t.texture;
    op.content = std::hash<std::string>()(mark.text) ^ (static_cast<uint64_t>(size) << 40);
    op.dst = {std::round(x + pad), std::round(y + pad), static_cast<float>(t.width), static_cast<float>(t.height)};
    op.clip = screen;
    op.color = {255, 244, 199, static_cast<Uint8>(std::lround(Clamp01(mark.strength) * 255))};
    ops_.push_back(op);
    wanted_.push_back({});
}

}  // namespace hl::sdl
