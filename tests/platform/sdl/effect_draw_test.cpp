// Effects as drawn: while one runs the frame differs from the world drawn plain, once it
// is over every pixel is as without it, and with reduced motion no frame ever differs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/feedback/watched_game.h"
#include "headless_frame.h"

namespace hl::test {
namespace {

// One headless target and drawer; the world drawn on it with or without effects.
class Target {
public:
    explicit Target(const std::string& assetDir, DebugLog& log) {
        std::string error;
        sdl::ScreenOptions o;
        o.headless = true;
        o.width = 360;
        o.height = 640;
        screen_ = sdl::Screen::Open(o, error);
        sdl::DrawerOptions d;
        d.assetDir = assetDir;
        d.fonts = sdl::FontTable::Find(Hearthlight().fonts, {});
        drawer_ = std::make_unique<sdl::FrameDrawer>(*screen_, log, d);
    }
    std::vector<Uint32> Draw(const World& world, const Effects* effects) {
        drawer_->Draw(world, effects);
        std::vector<Uint32> pixels(360 * 640);
        SDL_RenderReadPixels(screen_->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 360 * 4);
        return pixels;
    }

private:
    std::unique_ptr<sdl::Screen> screen_;
    std::unique_ptr<sdl::FrameDrawer> drawer_;
};

struct DrawnCase {
    const char* what;
    std::function<void(WatchedGame&)> start;  ///< brings the effect about
    float seconds;                            ///< it is over after this
};

const std::vector<DrawnCase>& Cases() {
    static const std::vector<DrawnCase> cases = {
        {"a shake", [](WatchedGame& g) { g.Tap("CandleBox_Hasp"); }, 0.3f},
        {"a rattle with the wick smoking",
         [](WatchedGame& g) {
             g.Locks().buttonNo = 1;
             g.Tap("CandleBox_Hasp");
         },
         0.7f},
        {"a crossfade", [](WatchedGame& g) { g.Tap("BackButton"); }, 0.12f},
        {"the lid's steps",
         [](WatchedGame& g) {
             g.Locks().buttonNo = 1;
             g.Items().fire2_In = 1;
             g.Tap("CandleBox_Hasp");
             g.RunSeconds(0.2);  // the opening shows its view after a short delay
         },
         0.25f},
    };
    return cases;
}

TEST(EffectDraw, AnEffectChangesTheFrameWhileItRunsAndLeavesNoTrace) {
    SdlLibraries sdl;
    for (const DrawnCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        WatchedGame g;
        Target with(SourceDir() + "/assets", g.game.Log()), plain(SourceDir() + "/assets", g.game.Log());
        g.Show("CANDLEPASS");
        c.start(g);
        bool differed = false;
        const double end = g.game.world().Now() + c.seconds;
        while (g.game.world().Now() < end) {
            differed |= with.Draw(g.game.world(), &g.Drawn()) != plain.Draw(g.game.world(), nullptr);
            g.Frame();
        }
        g.Run(2);
        EXPECT_TRUE(differed) << "never drawn";
        EXPECT_TRUE(with.Draw(g.game.world(), &g.Drawn()) == plain.Draw(g.game.world(), nullptr)) << "a trace is left";
    }
}

TEST(EffectDraw, WithReducedMotionEveryFrameIsAsThePlainWorld) {
    SdlLibraries sdl;
    for (const DrawnCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        WatchedGame g(true, true);
        Target with(SourceDir() + "/assets", g.game.Log()), plain(SourceDir() + "/assets", g.game.Log());
        g.Show("CANDLEPASS");
        c.start(g);
        for (int frame = 0; frame < 60; ++frame) {
            ASSERT_TRUE(with.Draw(g.game.world(), &g.Drawn()) == plain.Draw(g.game.world(), nullptr)) << frame;
            g.Frame();
        }
    }
}

}  // namespace
}  // namespace hl::test
