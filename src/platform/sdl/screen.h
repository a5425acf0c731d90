#pragma once
// Where frames go: a resizable window, or (headless) a surface drawn by SDL's software
// renderer, so scripted runs need no display.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/canvas_view.h"

namespace hl::sdl {

struct ScreenOptions {
    std::string title;          ///< the window's title: the game's name
    bool headless = false;
    int width = 0, height = 0;  ///< 0: headless 720 x 1280; a window picks a size that fits the display
    bool fullscreen = false;
    bool software = false;      ///< the software renderer in a window too (also chosen when StartGlProbe found a GL on the CPU)
};

/// After SDL's video start: empty when a real display is there, else the one line to
/// tell the player. Without a display SDL falls back to its offscreen driver, which
/// would run an invisible window for ever; asking for that driver by SDL_VIDEODRIVER
/// is taken as meant.
std::string NoDisplayProblem();

class Screen {
public:
    /// Opens the window or the headless surface; nullptr with `error` set on failure.
    static std::unique_ptr<Screen> Open(const ScreenOptions& options, std::string& error);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    /// The canvas fitted into the current output size in real pixels.
    CanvasView View() const;
    /// The canvas point under a window point (mouse coordinates); nullopt in the letterbox.
    std::optional<Vec2> PointToCanvas(float x, float y) const;
    /// The canvas point under a touch at normalised window coordinates.
    std::optional<Vec2> TouchToCanvas(float nx, float ny) const;
    void Present();
    /// The pixel format of what frames are drawn into: pictures in it are copied as they are.
    Uint32 NativeFormat() const;
    /// Whether Present waits for the display's refresh.
    bool Vsync() const;
    void ToggleFullscreen();
    /// Writes what the renderer holds now (before Present) as a PNG.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    Screen() = default;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  ///< headless target
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace hl::sdl
