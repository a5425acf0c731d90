/*
 * Holds a slot for each picture and pixel size, which passes from wanted, to job under way, to
 * texture. Want creates the slot and submits its job; Accept, reached from BeginFrame or Need,
 * turns the finished surface into the texture; Texture picks the slot to draw. The frame number
 * stamped on slots decides what DropUnusedSizes and EndFrame may release, and `stats_.bytes` is
 * the running total that EndFrame holds against the budget. BeginFrame has to come first, as the
 * later calls compare against the frame it sets.
 */
#include "platform/sdl/picture_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/sdl/text_lines.h"

namespace hl::sdl {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

bool IsPng(const std::string& path) { return path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0; }

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, TextCache& text, DebugLog& log, std::string assetRoot,
                           size_t budgetBytes, Uint32 opaqueFormat, unsigned threads)
    : renderer_(renderer),
      text_(text),
      log_(log),
      root_(std::move(assetRoot)),
      budget_(budgetBytes),
      opaqueFormat_(opaqueFormat),
      pool_(threads) {
    SDL_RendererInfo info;
    // One limit serves both sides, so the smaller is taken. When SDL reports none, the default of
    // `maxTexture_` stands.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxTexture_ = std::min(info.max_texture_width, info.max_texture_height);
}

// Runs while `pool_` is still alive, since members are destroyed after this body, so jobs can
// still be abandoned. The renderer must also still exist for its textures to be destroyed.
PictureCache::~PictureCache() { Clear(); }

void PictureCache::Release(Slot& slot) {
    if (slot.texture) {
        SDL_DestroyTexture(slot.texture);
        stats_.bytes -= slot.bytes;
        slot.texture = nullptr;
    }
    // A worker may be busy with this job; abandoning it lets the pool free the surface that nobody
    // will take.
    if (slot.job) pool_.Abandon(*slot.job);
    slot.job.reset();
}

void PictureCache::Clear() {
    for (auto& [pic, e] : entries_)
        for (auto& [size, slot] : e.sizes) Release(slot);
    // Forgets the `failed` marks too, so a picture that could not be read is tried again when next
    // wanted.
    entries_.clear();
}

PictureCache::Size PictureCache::Clamp(PictureRef picture, int width, int height) const {
    // A PNG is drawn from its own pixels at any size.
    if (IsPng(picture->base)) return {0, 0};
    double w = std::max(width, 1), h = std::max(height, 1);
    // Shrinks both sides by one factor, never enlarging, so that a single texture takes at most
    // half the budget. With a budget of 8,000,000 bytes, 2000 x 1000 would need all of it: the
    // factor is sqrt(0.5), giving 1414 x 707. Doubles keep the product from overflowing an int.
    double fit = std::min({1.0, maxTexture_ / w, maxTexture_ / h, std::sqrt(budget_ / 2.0 / (w * h * 4))});
    return {std::max(1, static_cast<int>(w * fit)), std::max(1, static_cast<int>(h * fit))};
}

void PictureCache::BeginFrame(uint64_t frame) {
    frame_ = frame;
    wanted_.clear();
    for (auto& [pic, e] : entries_)
        for (auto& [size, slot] : e.sizes) {
            RasterPool::Result r;
            // Collects finished rasters without waiting. Accept looks up a size that is already in
            // the map, so nothing is inserted during this walk.
            if (slot.job && pool_.TryTake(*slot.job, r)) Accept(pic, e, size, std::move(r));
        }
}

void PictureCache::Want(PictureRef picture, int width, int height) {
    Entry& e = entries_[picture];
    // A failure is final for the picture at every size until Clear; without this the file would be
    // read again each frame.
    if (e.failed) return;
    Size size = Clamp(picture, width, height);
    wanted_.push_back({picture, size});
    Slot& slot = e.sizes[size];
    slot.lastWanted = frame_;
    if (slot.texture) return;
    // Kept from the first request until the first sharp draw, so repeated requests count as one
    // need.
    if (!slot.neededSince) {
        slot.neededSince = frame_;
        ++stats_.needs;
    }
    // At most one job per size: later frames find it set and do not submit again.
    if (!slot.job) {
        slot.job = pool_.Submit(root_ + "/" + picture->base, size.first, size.second);
        slot.since = frame_;
    }
}

DrawnPicture PictureCache::Need(PictureRef picture, int width, int height) {
    auto found = entries_.find(picture);
    if (found == entries_.end()) return {};
    Entry& e = found->second;
    Size size = Clamp(picture, width, height);
    auto it = e.sizes.find(size);
    if (it != e.sizes.end() && it->second.job) {
        Slot& slot = it->second;
        RasterPool::Result r;
        if (pool_.TryTake(*slot.job, r)) {
            Accept(picture, e, size, std::move(r));
        } else {
            // Nothing to show at all, or a stand-in shown for a frame already: wait.
            bool standIn = std::any_of(e.sizes.begin(), e.sizes.end(), [](const auto& s) { return s.second.texture; });
            if (!standIn || frame_ > slot.since) {
                auto start = std::chrono::steady_clock::now();
                RasterPool::JobId job = *slot.job;
                Accept(picture, e, size, pool_.Take(job));
                ++stats_.waits;
                stats_.waitSeconds += SecondsSince(start);
            }
        }
    }
    return Texture(picture, width, height);
}

// Takes ownership of the result's surface and frees it on every path once the texture is made or
// refused. Must run on the renderer's thread.
void PictureCache::Accept(PictureRef picture, Entry& e, Size size, RasterPool::Result result) {
    Slot& slot = e.sizes[size];
    slot.job.reset();
    if (!result.surface) {
        e.failed = true;
        log_.Line("PICTURES", result.error);
        return;
    }
    SDL_Surface* s = result.surface;
    // A picture with text lines is treated as blended, so it also skips the conversion below and
    // stays in the ARGB8888 that FindParts expects.
    slot.opaque = result.opaque && picture->lines.empty();
    float sx = picture->width > 0 ? s->w / picture->width : 1, sy = picture->height > 0 ? s->h / picture->height : 1;
    for (const auto& line : picture->lines) {
        std::vector<DrawnText> drawn = DrawTextLine(text_, line, sx, sy);
        for (DrawnText& d : drawn) {
            SDL_Surface* t = d.surface;
            // Clamped before the cast, as a float outside 0 to 255 does not convert to Uint8 with
            // a defined result. 0.5 becomes 127.
            SDL_SetSurfaceColorMod(t, static_cast<Uint8>(Clamp01(line.color.r) * 255),
                                   static_cast<Uint8>(Clamp01(line.color.g) * 255),
                                   static_cast<Uint8>(Clamp01(line.color.b) * 255));
            SDL_SetSurfaceAlphaMod(t, static_cast<Uint8>(Clamp01(line.color.a) * 255));
            SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(t, nullptr, s, &d.at);
        }
        FreeDrawn(drawn);
    }
    // Text lines add pixels to the picture: its parts are found again with them.
    slot.parts = picture->lines.empty() ? std::move(result.parts) : FindParts(s);
    if (slot.opaque && opaqueFormat_ != s->format->format) {
        // If the conversion fails, the unconverted surface is used instead.
        if (SDL_Surface* native = SDL_ConvertSurfaceFormat(s, opaqueFormat_, 0)) {
            SDL_FreeSurface(s);
            s = native;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, s);
    // Read before the surface is freed. Counts four bytes a pixel whatever the format: 1080 x 1920
    // is 8,294,400.
    size_t bytes = static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4;
    SDL_FreeSurface(s);
    if (!texture) {
        e.failed = true;
        log_.Line("PICTURES", picture->path + ": cannot make a texture: " + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    slot.texture = texture;
    slot.bytes = bytes;
    ++stats_.rasterised;
    stats_.bytes += bytes;
    stats_.peakBytes = std::max(stats_.peakBytes, stats_.bytes);
}

void PictureCache::DropUnusedSizes(Entry& e) {
    for (auto it = e.sizes.begin(); it != e.sizes.end();) {
        Slot& slot = it->second;
        // A size this frame asked for stays, drawn yet or not.
        if (slot.texture && slot.lastDrawn < frame_ && slot.lastWanted < frame_ && !slot.job) {
            Release(slot);
            // Erasing from a map leaves references to its other slots valid, which Texture relies
            // on after this call.
            it = e.sizes.erase(it);
        } else {
            ++it;
        }
    }
}

DrawnPicture PictureCache::Texture(PictureRef picture, int width, int height) {
    auto found = entries_.find(picture);
    if (found == entries_.end()) return {};
    Entry& e = found->second;
    Size size = Clamp(picture, width, height);
    if (auto it = e.sizes.find(size); it != e.sizes.end() && it->second.texture) {
        Slot& slot = it->second;
        // Stamped before DropUnusedSizes runs, so the slot about to be returned is not dropped.
        slot.lastDrawn = frame_;
        if (slot.neededSince) {
            // Wanted in frame 10 and first drawn sharp in frame 11 counts as 1.
            stats_.worstFrames = std::max(stats_.worstFrames, static_cast<int>(frame_ - *slot.neededSince));
            ++stats_.sharpAfterNeed;
            slot.neededSince.reset();
            DropUnusedSizes(e);
        }
        return {slot.texture, true, slot.opaque, &slot.parts};
    }
    // A stand-in: the largest size there is, for a frame, while the sharp one is made.
    Slot* best = nullptr;
    for (auto& [other, slot] : e.sizes)
        if (slot.texture && (!best || slot.bytes > best->bytes)) best = &slot;
    if (!best) return {};
    best->lastDrawn = frame_;
    ++stats_.staleDraws;
    return {best->texture, false, best->opaque, &best->parts};
}

// Evicts the longest undrawn textures until the total fits. Those drawn this frame are not
// candidates, so the total can stay above the budget when the screen alone needs more.
void PictureCache::EndFrame() {
    if (stats_.bytes <= budget_) return;
    struct Old {
        uint64_t lastDrawn;
        PictureRef picture;
        Size size;
    };
    // Keys are gathered first because erasing slots while walking the maps would invalidate the
    // walk.
    std::vector<Old> old;
    for (auto& [pic, e] : entries_)
        for (auto& [size, slot] : e.sizes)
            if (slot.texture && slot.lastDrawn < frame_) old.push_back({slot.lastDrawn, pic, size});
    std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.lastDrawn < b.lastDrawn; });
    for (const Old& o : old) {
        if (stats_.bytes <= budget_) break;
        Entry& e = entries_[o.picture];
        Release(e.sizes[o.size]);
        e.sizes.erase(o.size);
        ++stats_.evicted;
    }
}

}  // namespace hl::sdl
