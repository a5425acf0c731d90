/*
 * Wires one renderer into the caches and the scene renderer, and numbers each frame it draws,
 * starting from 1.
 */
#include "platform/sdl/frame_drawer.h"

namespace hl::sdl {

// Members build on those before them: `pictures_` needs `text_`, and `renderer_` needs both.
FrameDrawer::FrameDrawer(Screen& screen, DebugLog& log, DrawerOptions options)
    : screen_(screen),
      options_(std::move(options)),
      text_(screen.Renderer(), options_.fonts),
      pictures_(screen.Renderer(), text_, log, options_.assetDir, options_.pictureBudgetBytes, screen.NativeFormat()),
      renderer_(screen.Renderer(), pictures_, text_) {}

void FrameDrawer::Draw(const World& world, const Effects* effects, const std::vector<Mark>& marks) {
    renderer_.Draw(world, screen_.View(), ++frame_, options_.showHotspots, effects, marks);
}

}  // namespace hl::sdl
