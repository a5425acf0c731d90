#pragma once
// Everything that puts a world on a screen: the screen itself, the text and picture
// caches and the scene renderer, with one frame counter for the caches' ageing.
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/sdl/font_table.h"
#include "platform/sdl/picture_cache.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/text_cache.h"

namespace hl::sdl {

struct DrawerOptions {
    std::string assetDir;
    FontTable fonts;
    size_t pictureBudgetBytes = size_t{96} << 20;
    bool showHotspots = false;
};

class FrameDrawer {
public:
    FrameDrawer(Screen& screen, DebugLog& log, DrawerOptions options);

    /// Draws the world as it is now, with `effects` on it when given, and `marks` over it
    /// (does not present).
    void Draw(const World& world, const Effects* effects = nullptr, const std::vector<Mark>& marks = {});
    void Present() { screen_.Present(); }
    bool Shot(const std::string& path, std::string& error) const { return screen_.SavePng(path, error); }
    /// Drops every cached picture (their world is going away, or the renderer lost them).
    void ForgetPictures() {
        pictures_.Clear();
        renderer_.Invalidate();
    }
    /// The next frame is drawn whole (the window's pixels may have been lost).
    void Invalidate() { renderer_.Invalidate(); }
    const RedrawStats& Redraws() const { return renderer_.Stats(); }
    /// The last frame drawn showed ambient motion (its next step will draw something new).
    bool Moving() const { return renderer_.Moving(); }
    Screen& screen() { return screen_; }
    const PictureCache& Pictures() const { return pictures_; }
    uint64_t FramesDrawn() const { return frame_; }

private:
    Screen& screen_;
    DrawerOptions options_;
    TextCache text_;
    PictureCache pictures_;
    SceneRenderer renderer_;
    uint64_t frame_ = 0;
};

}  // namespace hl::sdl
