#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "platform/core/motion.h"
#include "platform/core/reach.h"

namespace hl::sdl {
namespace {

// A picture hidden more than this by a cover above it is not waited for: it is drawn
// once rasterised, so a title under its fade-in cover appears at once, and no more
// than a tenth of it could be seen popping in.
constexpr float kWaitBelowCover = 0.9f;

// Which drawing of an object an op is: its own, its hotspot outline and label, its old
// self in a crossfade, a shifted copy of the picture under it (a shaken hotspot that has
// none of its own), the pictures an effect lays over it.
enum Part { kImage, kText, kOutline, kLabel = kOutline + 4, kLabelText, kGhost = 16, kEcho = 24, kDecoration = 32 };

// Rounds to the nearest step instead of cutting off: 0.5 gives 128, and values outside 0 to 1 are
// clamped first.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

int Px(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

const Rect kCanvas{0, 0, kCanvasWidth, kCanvasHeight};
/// A pressed control and what lies on it are drawn this much darker.
constexpr float kPressedShade = 0.7f;

bool OnScreen(const LayoutItem& item) {
    Rect v = item.Visible().Intersect(kCanvas);
    return !v.Empty();
}

// Whole pixels, rounded outwards from the edges so neighbouring masks meet without a gap.
SDL_Rect ClipRect(const std::optional<Rect>& clip, const CanvasView& view) {
    Rect area = clip ? clip->Intersect(kCanvas) : kCanvas;
    PixelRect p = view.ToPixels(area);
    // The 0.01 keeps float noise from adding a row or column: a left edge at 99.995 still starts
    // at 100. Real fractions do grow outwards, so 100.3 to 150.6 becomes 100 to 151.
    int x0 = static_cast<int>(std::floor(p.x + 0.01f)), y0 = static_cast<int>(std::floor(p.y + 0.01f));
    int x1 = static_cast<int>(std::ceil(p.x + p.w - 0.01f)), y1 = static_cast<int>(std::ceil(p.y + p.h - 0.01f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect r{0, 0, 0, 0};
    // Without an overlap the result is all zero, whatever SDL left in r, so Empty and later
    // intersections see a plain empty rect.
    if (SDL_IntersectRect(&a, &b, &r) == SDL_FALSE) return {0, 0, 0, 0};
    return r;
}

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Color ToColor(const Color& c, float alpha) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(alpha)}; }

uint64_t Mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }

bool Within(const GameObject* o, const GameObject* ancestor) {
    for (; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

Rect Shifted(Rect r, Vec2 by) {
    r.cx += by.x;
    r.cy += by.y;
    return r;
}

// The clip an object's children are drawn in.
std::optional<Rect> ChildClip(const LayoutItem& item) {
    if (!item.object->clipsChildren) return item.clip;
    return item.clip ? item.clip->Intersect(item.rect) : item.rect;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, PictureCache& pictures, TextCache& text)
    : renderer_(renderer), pictures_(pictures), text_(text) {
    SDL_RendererInfo info;
    // Only the software renderer is relied on to hold the last frame's pixels; with any other, or
    // when the query fails, Draw repaints the whole target each time. The query is tested first
    // because info.name is not set if it fails.
    keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

SceneRenderer::~SceneRenderer() {
    if (glow_) SDL_DestroyTexture(glow_);
}

void SceneRenderer::Invalidate() {
    whole_ = true;
    // The renderer may have lost its textures: the glow is made again when next wanted.
    if (glow_) SDL_DestroyTexture(glow_);
    glow_ = nullptr;
}

void SceneRenderer::Draw(const World& world, const CanvasView& view, uint64_t frame, bool showHotspots,
                         const Effects* effects, const std::vector<Mark>& marks) {
    std::vector<LayoutItem> items = world.Layout();
    pictures_.BeginFrame(frame);
    effects_ = effects && !effects->Empty() ? effects : nullptr;
    Collect(world, items, view, frame, showHotspots);
    for (const Mark& m : marks) AddMark(m, view, frame);
    Resolve();

    const SDL_Rect target{0, 0, view.PixelWidth(), view.PixelHeight()};
    bool whole = whole_ || !keepsPixels_ || view.PixelWidth() != width_ || view.PixelHeight() != height_;
    DirtyRegion dirty;
    if (whole) {
        dirty.Add(target);
    } else {
        // Where a scaled picture would be cut at the sides, its whole width: SDL's software
        // renderer blends it so by other rounding than drawn whole (a faint box would show).
        dirty = RedrawArea(Changes(drawn_, ops_, target), ops_);
    }
    ++stats_.frames;
    if (whole) ++stats_.wholeFrames;
    if (dirty.Empty()) ++stats_.stillFrames;
    for (const SDL_Rect& r : dirty.Rects()) {
        SDL_Rect area = Intersect(r, target);
        if (Empty(area)) continue;
        stats_.pixels += static_cast<double>(area.w) * area.h;
        Redraw(area);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawn_ = std::move(ops_);
    ops_.clear();
    whole_ = false;
    width_ = view.PixelWidth();
    height_ = view.PixelHeight();
    pictures_.EndFrame();
    text_.EndFrame(frame);
}

void SceneRenderer::Collect(const World& world, const std::vector<LayoutItem>& items, const CanvasView& view,
                            uint64_t frame, bool showHotspots) {
    ops_.clear();
    wanted_.clear();
    still_ = world.ReducedMotion();
    if (effects_)
        CollectWithEffects(items, *effects_, view, frame, world.Now());
    else
        for (const auto& item : items)
            if (OnScreen(item)) AddItem(item, view, frame, world.Now());
    SDL_Rect screen = ClipRect(std::nullopt, view);
    for (const Overlay* overlay : world.Overlays()) {
        int index = 0;
        for (const OverlayShape& s : overlay->Shapes()) {
            AddFill(overlay, index * 2, view.ToPixels(s.rect), s.color, screen);
            if (!s.text.empty())
                AddText(overlay, index * 2 + 1, s.text, "plain", s.textSize, s.textColor, "center", s.rect, screen,
                        view, frame);
            ++index;
        }
    }
    if (showHotspots) AddHotspots(world, items, view, frame);
}

void SceneRenderer::AddItem(const LayoutItem& item, const CanvasView& view, uint64_t frame, double now,
                            DrawVariant variant) {
    const GameObject& o = *item.object;
    SDL_Rect clip = ClipRect(item.clip, view);
    // A changed colour is a changed op, so a pressed control is redrawn, and again once released.
    const float shade = o.ShowsPressed(now) ? kPressedShade : 1;
    auto shaded = [shade](const Color& c, float alpha) { return Color{c.r * shade, c.g * shade, c.b * shade, alpha}; };
    const Motion* motion = still_ ? nullptr : o.GetComponent<Motion>();
    const MotionPose pose = motion ? motion->PoseAt(now) : MotionPose{};
    const Rect rect = motion ? pose.Apply(item.rect, item.scale) : item.rect;
    const size_t first = ops_.size();
    if (o.image && !rect.Empty()) {
        const ImageElement& image = *o.image;
        float opacity = DrawnOpacity(image) * pose.opacity * variant.opacity;
        PixelRect p = view.ToPixels(rect);
        const PictureRef picture = pose.picture ? pose.picture : image.picture;
        if (!picture) {
            AddFill(&o, variant.partBase + kImage, p, shaded(image.color, opacity), clip);
        } else if (opacity > 0) {
            // A breath scales one raster, made at the size the object stands at.
            AddPicture(&o, variant.partBase + kImage, picture, p, shaded(image.color, opacity), opacity, clip,
                       Raster{view.ToPixels(item.rect), pose.scale == 1});
        }
    }
    if (o.text)
        AddText(&o, variant.partBase + kText, o.text->text, o.text->font, o.text->size * item.scale * pose.scale,
                shaded(o.text->color, o.text->color.a * pose.opacity * variant.opacity), o.text->align, rect, clip,
                view, frame);
    for (size_t i = first; i < ops_.size(); ++i) ops_[i].moves = motion != nullptr;
}

void SceneRenderer::AddPicture(const void* owner, int part, PictureRef picture, const PixelRect& p, const Color& tint,
                               float opacity, const SDL_Rect& clip, std::optional<Raster> raster) {
    DrawOp op;
    op.owner = owner;
    op.part = part;
    op.kind = DrawOp::Kind::Picture;
    op.dst = {p.x, p.y, p.w, p.h};
    op.clip = clip;
    op.color = ToColor(tint, opacity);
    const PixelRect& size = raster ? raster->size : p;
    Wanted w{picture, Px(size.w), Px(size.h), raster ? raster->atSize : true};
    pictures_.Want(w.picture, w.width, w.height);
    ops_.push_back(op);
    wanted_.push_back(w);
}

void SceneRenderer::CollectWithEffects(const std::vector<LayoutItem>& items, const Effects& effects,
                                       const CanvasView& view, uint64_t frame, double now) {
    // The objects whose subtree is being walked that have something drawn after it.
    std::vector<size_t> open;
    for (size_t i = 0; i < items.size(); ++i) {
        const GameObject& o = *items[i].object;
        while (!open.empty() && !Within(&o, items[open.back()].object)) {
            CloseSubtree(items, open.back(), i, effects, view, frame, now);
            open.pop_back();
        }
        if (effects.Decorates(o) || effects.CrossfadeOf(o, now)) open.push_back(i);
        if (!OnScreen(items[i])) continue;
        Look look = effects.LookOf(o, now);
        if (!look.Moves()) {
            AddItem(items[i], view, frame, now);
            continue;
        }
        LayoutItem moved = items[i];
        moved.rect = look.Place(moved.rect);
        AddItem(moved, view, frame, now);
        if (!o.image || !o.image->picture) AddEcho(items, i, look, view);
    }
    while (!open.empty()) {
        CloseSubtree(items, open.back(), items.size(), effects, view, frame, now);
        open.pop_back();
    }
}

void SceneRenderer::CloseSubtree(const std::vector<LayoutItem>& items, size_t first, size_t end,
                                 const Effects& effects, const CanvasView& view, uint64_t frame, double now) {
    const LayoutItem& top = items[first];
    if (const Effect* fade = effects.CrossfadeOf(*top.object, now)) {
        // The view it left, where it was, over the one it came to, fading out: the masks
        // above it stay, those within it move with it.
        std::vector<std::pair<const GameObject*, std::optional<Rect>>> masks;  // ancestors' clips for children
        for (size_t j = first; j < end; ++j) {
            LayoutItem old = items[j];
            while (!masks.empty() && masks.back().first != old.object->Parent()) masks.pop_back();
            old.rect = Shifted(old.rect, fade->shift);
            old.clip = masks.empty() ? top.clip : masks.back().second;
            masks.emplace_back(old.object, ChildClip(old));
            if (OnScreen(old)) AddItem(old, view, frame, now, {FadingOpacity(*fade, now), kGhost});
        }
    }
    const Vec2 size{top.rect.w / top.scale, top.rect.h / top.scale};
    const Vec2 offset = effects.LookOf(*top.object, now).offset;
    const SDL_Rect clip = ClipRect(ChildClip(top), view);
    for (const Decoration& d : effects.DecorationsOf(*top.object, size, now)) {
        Rect r{top.rect.cx + offset.x + d.area.cx * top.scale, top.rect.cy + offset.y + d.area.cy * top.scale,
               d.area.w * top.scale, d.area.h * top.scale};
        if (d.picture && d.opacity > 0)
            AddPicture(top.object, kDecoration + d.part, d.picture, view.ToPixels(r), {1, 1, 1, d.opacity}, d.opacity, clip);
    }
}

void SceneRenderer::AddEcho(const std::vector<LayoutItem>& items, size_t index, const Look& look,
                            const CanvasView& view) {
    // A control with no picture of its own is drawn in the picture under it: shake that
    // part of the picture, within the control's rect.
    const LayoutItem& item = items[index];
    for (size_t j = index; j-- > 0;) {
        const GameObject& under = *items[j].object;
        if (!Within(item.object, &under) || !under.image || !under.image->picture) continue;
        Rect clip = item.Visible();
        if (clip.Empty()) return;
        AddPicture(item.object, kEcho, under.image->picture, view.ToPixels(look.Place(items[j].rect)),
                   under.image->color, DrawnOpacity(*under.image), ClipRect(clip, view));
        return;
    }
}

void SceneRenderer::AddFill(const void* owner, int part, const PixelRect& r, const Color& c, const SDL_Rect& clip) {
    if (c.a <= 0) return;
    DrawOp op;
    op.owner = owner;
    op.part = part;
    op.kind = DrawOp::Kind::Fill;
    op.dst = {r.x, r.y, r.w, r.h};
    op.clip = clip;
    op.color = ToColor(c, c.a);
    ops_.push_back(op);
    // An empty entry keeps wanted_ aligned with ops_; without it Resolve would give later pictures
    // to the wrong ops.
    wanted_.push_back({});
}

void SceneRenderer::AddText(const void* owner, int part, const std::string& text, const std::string& role,
                            float canvasSize, const Color& color, const std::string& align, const Rect& rect,
                            const SDL_Rect& clip, const CanvasView& view, uint64_t frame) {
    if (color.a <= 0) return;
    PixelRect box = view.ToPixels(rect);
    int wrap = rect.Empty() ? 0 : static_cast<int>(box.w);
    int size = Px(canvasSize * view.Scale());
    TextTexture t = text_.Get(text, role, size, wrap, align, frame);
    // Nothing has been pushed to either list yet, so leaving here keeps them aligned.
    if (!t.texture) return;
    // In a box at x 100 that is 300 wide, text 120 wide starts at 190 when centred, 100 at the
    // left and 280 at the right. An unknown alignment is centred.
    float x = box.x + (box.w - t.width) / 2;
    if (align == "left") x = box.x;
    if (align == "right") x = box.x + box.w - t.width;
    DrawOp op;
    op.owner = owner;
    op.part = part;
    op.kind = DrawOp::Kind::Text;
    op.texture = t.texture;
    std::hash<std::string> hash;
    // Describes the text by what it was made from, not by its texture's address. Size fills the
    // upper 32 bits and wrap the lower 32, so the two cannot run into each other.
    op.content = Mix(Mix(Mix(hash(text), hash(role)), hash(align)), (static_cast<uint64_t>(size) << 32) ^ static_cast<uint32_t>(wrap));
    // Whole-pixel positions at the texture's own size, so the glyphs are not resampled.
    op.dst = {std::round(x), std::round(box.y + (box.h - t.height) / 2), static_cast<float>(t.width),
              static_cast<float>(t.height)};
    op.clip = clip;
    op.color = ToColor(color, color.a);
    ops_.push_back(op);
    wanted_.push_back({});
}

void SceneRenderer::AddHotspots(const World& world, const std::vector<LayoutItem>& items, const CanvasView& view,
                                uint64_t frame) {
    SDL_Rect screen = ClipRect(std::nullopt, view);
    const Color outline{1, 0.1f, 0.6f, 1};
    for (const auto& item : items) {
        const GameObject& o = *item.object;
        if (!TakesTaps(o) || !ReachOf(world, items, item).Reached()) continue;
        Rect visible = TouchArea(item);
        PixelRect p = view.ToPixels(visible);
        const float t = 2;  // outline width in pixels
        AddFill(&o, kOutline, {p.x, p.y, p.w, t}, outline, screen);
        AddFill(&o, kOutline + 1, {p.x, p.y + p.h - t, p.w, t}, outline, screen);
        AddFill(&o, kOutline + 2, {p.x, p.y + t, t, p.h - 2 * t}, outline, screen);
        AddFill(&o, kOutline + 3, {p.x + p.w - t, p.y + t, t, p.h - 2 * t}, outline, screen);
        Rect label{visible.cx, visible.Top() - 12, visible.w, 24};
        AddFill(&o, kLabel, view.ToPixels(label), {0, 0, 0, 0.6f}, screen);
        AddText(&o, kLabelText, o.Name(), "plain", 16, {1, 1, 1, 1}, "center", label, screen, view, frame);
    }
}

void SceneRenderer::Resolve() {
    struct Cover {
        SDL_Rect rect;
        float opacity;
    };
    std::vector<Cover> covers;
    std::vector<bool> keep(ops_.size(), false);
    stats_.unready = 0;
    moving_ = false;
    for (size_t i = ops_.size(); i-- > 0;) {
        DrawOp& op = ops_[i];
        SDL_Rect bounds = op.Bounds();
        if (Empty(bounds)) continue;
        float hidden = 0;
        for (const Cover& c : covers)
            if (Contains(c.rect, bounds)) hidden = std::max(hidden, c.opacity);
        if (hidden >= 1) continue;
        if (const Wanted& w = wanted_[i]; w.picture) {
            DrawnPicture d = hidden > kWaitBelowCover ? pictures_.Texture(w.picture, w.width, w.height)
                                                       : pictures_.Need(w.picture, w.width, w.height);
            stats_.unready += !d.texture;
            if (!d.texture || (d.parts && d.parts->empty())) continue;  // not ready, unreadable, or fully clear
            op.texture = d.texture;
            op.opaque = d.opaque;
            op.parts = d.parts;
            op.content = Mix(reinterpret_cast<uintptr_t>(w.picture), (static_cast<uint64_t>(w.width) << 32) ^
                                                                         static_cast<uint32_t>(w.height));
            if (d.sharp && w.atSize) {
                // Pixel for pixel on whole pixels, so nothing is resampled.
                op.dst = {std::round(op.dst.x), std::round(op.dst.y), static_cast<float>(w.width),
                          static_cast<float>(w.height)};
                op.exact = true;
            }
        }
        keep[i] = true;
        moving_ = moving_ || op.moves;
        for (const SDL_Rect& r : op.Covers()) covers.push_back({r, op.color.a / 255.0f});
    }
    size_t n = 0;
    for (size_t i = 0; i < ops_.size(); ++i)
        if (keep[i]) ops_[n++] = ops_[i];
    ops_.resize(n);
}

void SceneRenderer::Redraw(const SDL_Rect& area) {
    // Each op in the area, unless something opaque drawn later hides all it touches there.
    std::vector<std::vector<SDL_Rect>> covers(ops_.size());
    bool covered = false;  // something opaque hides the whole area: no need to clear it first
    for (size_t i = 0; i < ops_.size(); ++i)
        if (ops_[i].color.a == 255) {
            covers[i] = ops_[i].Covers();
            for (const SDL_Rect& c : covers[i]) covered = covered || Contains(c, area);
        }
    SDL_RenderSetClipRect(renderer_, &area);
    if (!covered) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &area);
    }
    for (size_t i = 0; i < ops_.size(); ++i) {
        SDL_Rect touched = Intersect(ops_[i].Bounds(), area);
        if (Empty(touched)) continue;
        bool hidden = false;
        for (size_t j = i + 1; j < ops_.size() && !hidden; ++j)
            for (const SDL_Rect& c : covers[j])
                if (Contains(c, touched)) {
                    hidden = true;
                    break;
                }
        if (!hidden) Run(ops_[i], area);
    }
}

void SceneRenderer::Run(const DrawOp& op, const SDL_Rect& area) {
    SDL_Rect clip = Intersect(op.clip, area);
    if (Empty(clip)) return;
    SDL_RenderSetClipRect(renderer_, &clip);
    if (op.kind == DrawOp::Kind::Fill) {
        // A fully opaque fill can overwrite; blending it would give the same colour for more work.
        SDL_SetRenderDrawBlendMode(renderer_, op.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRectF(renderer_, &op.dst);
        return;
    }
    // These settings stay on the texture, and several ops may share one, so each run sets its own
    // colour, alpha and blend mode.
    SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
    SDL_SetTextureAlphaMod(op.texture, op.color.a);
    // An opaque picture drawn at partial alpha still has to blend, and so does text, whose texture
    // has see-through pixels around the glyphs.
    bool full = op.color.a == 255 && op.kind == DrawOp::Kind::Picture;
    if (!op.exact || !op.parts) {
        SDL_SetTextureBlendMode(op.texture, full && op.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.dst);
        return;
    }
    // Band by band: clear ones are skipped, opaque ones copied. Each band is the whole
    // texture clipped to the band's rows, which SDL blends as it blends it whole.
    const int y = static_cast<int>(op.dst.y);
    for (const PicturePart& part : *op.parts) {
        SDL_Rect rows = Intersect({clip.x, y + part.rect.y, clip.w, part.rect.h}, clip);
        if (Empty(rows)) continue;
        SDL_RenderSetClipRect(renderer_, &rows);
        SDL_SetTextureBlendMode(op.texture, full && (op.opaque || part.opaque) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(renderer_, op.texture, nullptr, &op.dst);
    }
}

}  // namespace hl::sdl
