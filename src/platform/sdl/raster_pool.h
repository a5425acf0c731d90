#pragma once
// Worker threads that turn picture files into pixel surfaces at a requested size. Only
// surfaces are made here; textures belong to the renderer's (main) thread.
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/picture_parts.h"

namespace hl::sdl {

/// Reads an SVG at `width` x `height` pixels, or a PNG at its own size, as ARGB8888.
/// Returns nullptr with `error` set on failure. Safe to call from any thread.
SDL_Surface* RasterisePictureFile(const std::string& file, int width, int height, std::string& error);

/// Whether an ARGB8888 surface can be drawn without blending: every pixel inside is fully
/// opaque and the outermost ring is at most antialiased, not see-through. Such a ring is
/// made fully opaque, so a picture that fills its box is copied with crisp edges.
bool MakeOpaque(SDL_Surface* surface);

class RasterPool {
public:
    using JobId = uint64_t;
    struct Result {
        SDL_Surface* surface = nullptr;  ///< owned by whoever takes the result
        bool opaque = false;             ///< no pixel of it is see-through
        std::vector<PicturePart> parts;  ///< what is worth drawing of it, found off the main thread
        std::string error;
    };

    /// `threads` 0 picks one per core, leaving one for the main thread (none in the browser).
    explicit RasterPool(unsigned threads = 0);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    JobId Submit(std::string file, int width, int height);
    /// Takes the result if the job has finished.
    bool TryTake(JobId id, Result& out);
    /// Waits for the job (doing it on the calling thread if no worker has begun it), then
    /// takes its result.
    Result Take(JobId id);
    /// Drops a job's result whenever it comes.
    void Abandon(JobId id);

private:
    struct Job {
        JobId id = 0;
        std::string file;
        int width = 0, height = 0;
    };
    void Work();
    static Result Rasterise(const Job& job);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<Job> queue_;
    std::map<JobId, Result> results_;
    std::map<JobId, bool> abandoned_;
    std::vector<std::thread> threads_;
    JobId next_ = 1;
    bool stopping_ = false;
};

}  // namespace hl::sdl
