// The shipped front wall drawn over a second: with reduced motion (forced, or the stored
// setting) every frame is the first, pixel for pixel, and nothing is drawn again; with
// motion on its frames change, only in the rows of what moves, and the frame drawn in
// parts is the frame drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/session.h"
#include "game/game_module.h"
#include "platform/ads/simulated_ads.h"
#include "platform/core/motion.h"
#include "platform/sdl/frame_drawer.h"
#include "platform/store/pref_store.h"
#include "platform/sdl/headless_frame.h"
#include "progress/progress_keys.h"

namespace hl::test {
namespace {

const std::string kAssets = std::string(HL_SOURCE_DIR) + "/assets";
constexpr int kWidth = 540, kHeight = 960;

sdl::DrawerOptions Drawing() {
    sdl::DrawerOptions d;
    d.assetDir = kAssets;
    d.fonts = sdl::FontTable::Find(Hearthlight().fonts, {kAssets + "/fonts"});
    return d;
}

std::unique_ptr<sdl::Screen> Headless() {
    sdl::ScreenOptions o;
    o.headless = true;
    o.width = kWidth;
    o.height = kHeight;
    std::string error;
    return sdl::Screen::Open(o, error);
}

/// The shipped game scene on the front wall, drawn headless as the program draws it.
struct FrontWall {
    explicit FrontWall(bool reducedByFlag = false, bool reducedBySetting = false) {
        if (reducedBySetting) store->SetInt(progress::kReducedMotionSetting, 1);
        session = std::make_unique<app::Session>(Services{store.get(), &sound, &browser, &log, &clock, &ads},
                                                 Hearthlight(), kAssets, "GameScene");
        session->onWorldMade = [reducedByFlag](World& w) { w.forceReducedMotion = reducedByFlag; };
        EXPECT_TRUE(session->Start());
        screen = Headless();
        drawer = std::make_unique<sdl::FrameDrawer>(*screen, log, Drawing());
        // Every picture of every pose rasterised: two loops of the longest motion.
        for (int i = 0; i < 8 * 60; ++i) Frame();
    }
    ~FrontWall() { session.reset(); }
    World& world() { return session->world(); }
    void Frame() {
        world().RunFrame();
        drawer->Draw(world());
    }
    std::vector<Uint32> Pixels() const { return PixelsOf(*screen); }
    static std::vector<Uint32> PixelsOf(sdl::Screen& s) {
        std::vector<Uint32> out(static_cast<size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(s.Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), kWidth * 4);
        return out;
    }
    /// The pixel rows (top down) that what moves can reach: each Motion's drawn rect, grown
    /// by its sway and breath, inside its masks.
    std::vector<bool> MotionRows() {
        std::vector<bool> rows(kHeight, false);
        const sdl::CanvasView view = screen->View();
        for (const LayoutItem& item : world().Layout()) {
            const Motion* m = item.object->GetComponent<Motion>();
            if (!m) continue;
            Rect r = item.rect;
            r.h = r.h * (1 + 2 * m->scale) + 2 * std::abs(m->dy) * item.scale + 2;
            if (item.clip) r = r.Intersect(*item.clip);
            if (r.Empty()) continue;
            sdl::PixelRect p = view.ToPixels(r);
            for (int y = std::max(0, static_cast<int>(p.y) - 1); y < std::min(kHeight, static_cast<int>(p.y + p.h) + 2); ++y)
                rows[static_cast<size_t>(y)] = true;
        }
        return rows;
    }

    SdlLibraries libraries;
    std::unique_ptr<PrefStore> store = MakeMemoryStore();
    SilentSoundOutput sound;
    RecordingBrowser browser;
    RecordingLog log;
    FakeClock clock;
    ads::SimulatedAds ads{ads::AdMode::Off};
    std::unique_ptr<app::Session> session;
    std::unique_ptr<sdl::Screen> screen;
    std::unique_ptr<sdl::FrameDrawer> drawer;
};

struct Calm {
    const char* how;
    bool byFlag, bySetting;
};

TEST(MotionFrames, WithReducedMotionASecondOfTheFireIsOneStillFrame) {
    for (const Calm c : {Calm{"--reduced-motion", true, false}, Calm{"the stored setting", false, true}}) {
        FrontWall wall(c.byFlag, c.bySetting);
        ASSERT_TRUE(wall.world().ReducedMotion()) << c.how;
        const std::vector<Uint32> first = wall.Pixels();
        const uint64_t still = wall.drawer->Redraws().stillFrames;
        for (int f = 0; f < 60; ++f) {
            wall.Frame();
            ASSERT_EQ(wall.Pixels(), first) << c.how << ": frame " << f << " differs";
        }
        EXPECT_EQ(wall.drawer->Redraws().stillFrames - still, 60u) << c.how << ": nothing is drawn again";
        EXPECT_FALSE(wall.drawer->Moving()) << c.how << ": a sleeping window is not woken";
    }
}

TEST(MotionFrames, WithMotionTheFireViewChangesOnlyInTheRowsOfWhatMoves) {
    FrontWall wall;
    ASSERT_FALSE(wall.world().ReducedMotion());
    const std::vector<bool> allowed = wall.MotionRows();
    const std::vector<Uint32> first = wall.Pixels();
    std::vector<bool> changed(kHeight, false);
    int differing = 0;
    for (int f = 0; f < 60; ++f) {
        wall.Frame();
        const std::vector<Uint32> now = wall.Pixels();
        differing += now != first;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth && !changed[static_cast<size_t>(y)]; ++x)
                changed[static_cast<size_t>(y)] = now[static_cast<size_t>(y) * kWidth + x] != first[static_cast<size_t>(y) * kWidth + x];
    }
    EXPECT_GT(differing, 50) << "the frames of a second differ";
    EXPECT_TRUE(wall.drawer->Moving());
    int rows = 0;
    for (int y = 0; y < kHeight; ++y) {
        rows += changed[static_cast<size_t>(y)];
        EXPECT_TRUE(!changed[static_cast<size_t>(y)] || allowed[static_cast<size_t>(y)]) << "row " << y << " changed, but nothing moves there";
    }
    EXPECT_GT(rows, 40) << "the fire, the window's snow and the garland";
    EXPECT_LT(rows, kHeight / 4);
    // Drawn in parts over the second, the frame is the frame drawn whole at that moment.
    auto fresh = Headless();
    sdl::FrameDrawer whole(*fresh, wall.log, Drawing());
    for (int i = 0; i < 3; ++i) whole.Draw(wall.world());  // until every picture is rasterised
    EXPECT_EQ(FrontWall::PixelsOf(*fresh), wall.Pixels());
}

}  // namespace
}  // namespace hl::test
