/*
 * Opens what the program draws on, a window or an in-memory surface, and pairs it with one SDL
 * renderer. Input points are mapped to the canvas through a view built from the renderer's current
 * output size, so a resize needs no bookkeeping here. Headless mode has no window, and the methods
 * that touch one allow for that. PNG pictures are read back from the renderer; SDL does not
 * promise that drawn pixels survive a present.
 */
#include "platform/sdl/screen.h"

#include <SDL_image.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/gl_probe.h"

namespace hl::sdl {
namespace {

// A portrait window that fits the display with room for its frame.
void DefaultWindowSize(int& w, int& h) {
    SDL_Rect usable;
    // 800 usable rows give a window 720 high and 405 wide; 1200 give 1080, cut to 960 by 540. If
    // the query fails, 960 is used.
    int maxH = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h * 9 / 10 : 960;
    h = std::clamp(maxH, 320, 960);
    w = h * 9 / 16;
}

}  // namespace

std::string NoDisplayProblem() {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    // No current driver at all counts as invisible too. An invisible driver is accepted only when
    // SDL_VIDEODRIVER names that same one; an empty result means no problem.
    bool invisible = name.empty() || name == "offscreen" || name == "dummy" || name == "evdev";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!invisible || (asked && !name.empty() && SDL_strcasecmp(asked, name.c_str()) == 0)) return "";
    return "no display found: run it under a desktop or X server, or use --headless";
}

std::unique_ptr<Screen> Screen::Open(const ScreenOptions& options, std::string& error) {
    std::unique_ptr<Screen> s(new Screen);
    if (options.headless) {
        int w = options.width > 0 ? options.width : 720, h = options.height > 0 ? options.height : 1280;
        s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s->surface_) s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
    } else {
        int w = options.width, h = options.height;
        // One missing side replaces both, to keep the portrait shape; headless mode above fills in
        // each side separately.
        if (w <= 0 || h <= 0) DefaultWindowSize(w, h);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        bool software = options.software || TakeGlProbe().value_or(false);
        // The software renderer straight to the window's surface, without a GL stack.
        if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        s->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (s->window_) {
            Uint32 kind = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
            s->renderer_ = SDL_CreateRenderer(s->window_, -1, kind | SDL_RENDERER_PRESENTVSYNC);
            // The second try drops both acceleration and the vsync request, so Vsync() asks the
            // renderer what it got.
            if (!s->renderer_) s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    // A failed surface or window also ends here, as renderer_ is then still null. Returning
    // destroys `s`, which frees whatever was made.
    if (!s->renderer_) {
        error = std::string("cannot open the screen: ") + SDL_GetError();
        return nullptr;
    }
    return s;
}

Screen::~Screen() {
    // The renderer goes first because it draws into the surface or window freed after it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

CanvasView Screen::View() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return CanvasView(w, h);
}

std::optional<Vec2> Screen::PointToCanvas(float x, float y) const {
    CanvasView view = View();
    // Headless keeps these pixel sizes, so the scale is 1. With a window 400 points wide and 800
    // pixels of output, x = 100 becomes pixel 200.
    int ww = view.PixelWidth(), wh = view.PixelHeight();
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    // Window points and output pixels differ on high-density screens.
    return view.ToCanvas(x * view.PixelWidth() / std::max(ww, 1), y * view.PixelHeight() / std::max(wh, 1));
}

std::optional<Vec2> Screen::TouchToCanvas(float nx, float ny) const {
    CanvasView view = View();
    return view.ToCanvas(nx * view.PixelWidth(), ny * view.PixelHeight());
}

void Screen::Present() { SDL_RenderPresent(renderer_); }

Uint32 Screen::NativeFormat() const {
    Uint32 format = surface_ ? surface_->format->format : SDL_GetWindowPixelFormat(window_);
    return format == SDL_PIXELFORMAT_UNKNOWN ? static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888) : format;
}

bool Screen::Vsync() const {
    SDL_RendererInfo info;
    return window_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void Screen::ToggleFullscreen() {
    if (!window_) return;
    // SDL's desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts
    // and is left.
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Screen::SavePng(const std::string& path, std::string& error) const {
    // Written to a fresh file beside the target and renamed over it: a link at the path
    // is never written through, and a reader never sees half a picture.
    struct stat st {};
    // lstat looks at a link itself, not its target. A path that does not exist yet passes.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "cannot write " + path + ": it is not a regular file (a shot never writes through a link)";
        return false;
    }
    // The same directory means the same filesystem, which rename needs.
    std::string tmp = path + ".XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // The umask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // mode 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    (void)::fchmod(fd, 0666 & ~mask);  // a picture like any other, not mkstemp's owner-only
    FILE* file = ::fdopen(fd, "wb");
    if (!file) ::close(fd);
    CanvasView view = View();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, view.PixelWidth(), view.PixelHeight(), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    SDL_RWops* out = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    // The 0 keeps `out` open after saving, so the close below can be checked.
    bool ok = out && shot &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG_RW(shot, out, 0) == 0;
    if (!ok) error = "cannot write " + path + ": " + SDL_GetError();
    // Closing flushes buffered bytes, so a full disk may show only here. An earlier error is kept.
    if (out && SDL_RWclose(out) != 0 && ok) {
        ok = false;
        error = "cannot write " + path + ": " + SDL_GetError();
    } else if (!out && file) {
        std::fclose(file);
    }
    SDL_FreeSurface(shot);
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = "cannot write " + path + ": " + std::strerror(errno);
    }
    // After any failure the temporary file goes, and the path keeps what it held.
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

}  // namespace hl::sdl
