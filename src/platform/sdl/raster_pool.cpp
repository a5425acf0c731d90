#include "platform/sdl/raster_pool.h"

#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace hl::sdl {
namespace {

bool IsSvg(const std::string& file) { return file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0; }

// The colour of an SVG that is nothing but one opaque rect over its whole box (a cover, a
// plain background): filled at once instead of rasterised (40 ms at 1080 x 1920).
std::optional<Uint32> PlainColour(const std::string& svg) {
    if (svg.size() > 1024) return std::nullopt;
    static const std::regex comment(R"re(<!--[\s\S]*?-->)re");
    static const std::regex whole(
        R"re(^\s*(<\?xml[^>]*\?>\s*)?<svg\b[^>]*\bwidth="([0-9.]+)"[^>]*\bheight="([0-9.]+)"[^>]*>\s*)re"
        R"re(<rect width="([0-9.]+)" height="([0-9.]+)" fill="#([0-9a-fA-F]{6})"\s*/>\s*</svg>\s*$)re");
    std::smatch m;
    std::string text = std::regex_replace(svg, comment, "");
    if (!std::regex_match(text, m, whole) || m[2] != m[4] || m[3] != m[5]) return std::nullopt;
    return 0xff000000u | static_cast<Uint32>(std::stoul(m[6].str(), nullptr, 16));
}

}  // namespace

SDL_Surface* RasterisePictureFile(const std::string& file, int width, int height, std::string& error) {
    SDL_Surface* raw = nullptr;
    if (IsSvg(file)) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "cannot read " + file;
            return nullptr;
        }
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::string text = bytes.str();
        if (std::optional<Uint32> colour = PlainColour(text)) {
            SDL_Surface* plain = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                                SDL_PIXELFORMAT_ARGB8888);
            if (plain) SDL_FillRect(plain, nullptr, *colour);
            else error = file + ": " + SDL_GetError();
            return plain;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        raw = IMG_LoadSizedSVG_RW(rw, std::max(width, 1), std::max(height, 1));
        SDL_RWclose(rw);
    } else {
        raw = IMG_Load(file.c_str());
    }
    if (!raw) {
        error = file + ": " + IMG_GetError();
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!argb) error = file + ": " + SDL_GetError();
    return argb;
}

bool MakeOpaque(SDL_Surface* surface) {
    const int w = surface->w, h = surface->h;
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch); };
    auto ring = [&](int x, int y) { return x == 0 || y == 0 || x == w - 1 || y == h - 1; };
    for (int y = 0; y < h; ++y) {
        const Uint32* r = row(y);
        for (int x = 0; x < w; ++x) {
            Uint32 alpha = r[x] >> 24;
            if (alpha == 0xff) continue;
            // Rasterising antialiases the very edge of a picture that fills its box.
            if (!ring(x, y) || alpha < 0x80) return false;
        }
    }
    for (int x = 0; x < w; ++x) {
        row(0)[x] |= 0xff000000u;
        row(h - 1)[x] |= 0xff000000u;
    }
    for (int y = 0; y < h; ++y) {
        row(y)[0] |= 0xff000000u;
        row(y)[w - 1] |= 0xff000000u;
    }
    return true;
}

RasterPool::Result RasterPool::Rasterise(const Job& job) {
    Result r;
    r.surface = RasterisePictureFile(job.file, job.width, job.height, r.error);
    r.opaque = r.surface && MakeOpaque(r.surface);
    if (r.surface) r.parts = FindParts(r.surface);
    return r;
}

RasterPool::RasterPool(unsigned threads) {
#if defined(__GLIBC__)
    // Rasters are big buffers made on these threads and freed on the main one. glibc's
    // moving mmap threshold would keep every size once freed in a heap of its own; a fixed
    // threshold hands each one back, which halves what stays resident after a walk through
    // the house (about 235 MB against 125 MB at 1080 x 1920).
    static const bool fixedThreshold = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
    (void)fixedThreshold;
#endif
#ifdef HL_WEB
    // A page from a plain static server gets no shared memory, so no threads: Take
    // rasterises each job on the main thread.
    (void)threads;
#else
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency() - 1);
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
#endif
}

RasterPool::~RasterPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    for (auto& [id, r] : results_) SDL_FreeSurface(r.surface);
}

RasterPool::JobId RasterPool::Submit(std::string file, int width, int height) {
    JobId id;
    {
        std::lock_guard lock(mutex_);
        id = next_++;
        queue_.push_back({id, std::move(file), width, height});
    }
    wake_.notify_one();
    return id;
}

bool RasterPool::TryTake(JobId id, Result& out) {
    std::lock_guard lock(mutex_);
    auto it = results_.find(id);
    if (it == results_.end()) return false;
    out = std::move(it->second);
    results_.erase(it);
    return true;
}

RasterPool::Result RasterPool::Take(JobId id) {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.id == id; });
    if (queued != queue_.end()) {
        Job job = std::move(*queued);
        queue_.erase(queued);
        lock.unlock();
        return Rasterise(job);
    }
    done_.wait(lock, [&] { return results_.count(id) > 0; });
    Result out = std::move(results_[id]);
    results_.erase(id);
    return out;
}

void RasterPool::Abandon(JobId id) {
    std::lock_guard lock(mutex_);
    if (auto it = results_.find(id); it != results_.end()) {
        SDL_FreeSurface(it->second.surface);
        results_.erase(it);
    } else {
        abandoned_[id] = true;
    }
}

void RasterPool::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        Result r = Rasterise(job);
        {
            std::lock_guard lock(mutex_);
            if (abandoned_.erase(job.id)) {
                SDL_FreeSurface(r.surface);
                continue;
            }
            results_[job.id] = std::move(r);
        }
        done_.notify_all();
    }
}

}  // namespace hl::sdl
