// Only what changed is drawn again, and a frame drawn in parts is the frame drawn whole;
// what a cover hides is neither drawn nor waited for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/headless_frame.h"
#include "platform/sdl/picture_parts.h"
#include "platform/sdl/raster_pool.h"

namespace hl::test {
namespace {

const std::string kScene = R"(
objects:
  - name: Backdrop
    image: pictures/backdrop.svg
  - name: Window
    position: [0, 200]
    size: [400, 300]
    mask: true
    children:
      - name: View
        image: pictures/view.svg
      - name: Strip
        image: pictures/strip.svg
  - name: Border
    position: [0, 200]
    image: pictures/border.svg
  - name: Button
    position: [-200, -300]
    size: [160, 80]
    image: {color: "#c03030"}
    children:
      - name: Label
        size: [160, 80]
        text: {text: "Go", font: plain, size: 40, color: "#ffffff"}
  - name: Veil
    active: false
    size: [720, 1280]
    image: {color: "#000000", opacity: 0.5}
)";

// Width and height also form the viewBox, so one SVG unit is one unit of the picture's size and
// the bodies can use plain coordinates.
void WriteSvg(TestWorld& tw, const std::string& path, int w, int h, const std::string& body) {
    std::filesystem::path p = std::filesystem::path(tw.AssetRoot()) / path;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                     << "\" viewBox=\"0 0 " << w << " " << h << "\">" << body << "</svg>\n";
}

void MakeScenePictures(TestWorld& tw) {
    // Opaque over the whole 720 by 1280 canvas, which lets the last test use the same picture as
    // its cover.
    WriteSvg(tw, "pictures/backdrop.svg", 720, 1280, "<rect width=\"720\" height=\"1280\" fill=\"#304050\"/>");
    WriteSvg(tw, "pictures/view.svg", 400, 300,
             "<rect width=\"400\" height=\"300\" fill=\"#80a040\"/><circle cx=\"200\" cy=\"150\" r=\"90\" fill=\"#e0c020\"/>");
    // Same size as strip.svg but with nothing drawn, so swapping it in uncovers the view without
    // changing the strip's rect.
    WriteSvg(tw, "pictures/clear.svg", 400, 300, "");
    // The translucent part would come out too bright if it were blended again over its own old
    // pixels, so a redraw that fails to start from the background shows up.
    WriteSvg(tw, "pictures/strip.svg", 400, 300,
             "<rect width=\"400\" height=\"300\" fill=\"#ffffff\" fill-opacity=\"0.3\"/>"
             "<rect width=\"400\" height=\"80\" fill=\"#ffffff\"/>");
    // A frame: opaque edges round a clear middle.
    WriteSvg(tw, "pictures/border.svg", 440, 340,
             "<path d=\"M0 0 H440 V340 H0 Z M20 20 V320 H420 V20 Z\" fill=\"#604020\" fill-rule=\"evenodd\"/>");
}

// Every pixel of the target, as ARGB.
std::vector<Uint32> Pixels(const HeadlessFrame& f) {
    // The buffer takes its size from the view in pixels, with rows packed at four bytes a pixel to
    // match the pitch passed below.
    sdl::CanvasView v = f.screen->View();
    std::vector<Uint32> out(static_cast<size_t>(v.PixelWidth()) * v.PixelHeight());
    SDL_RenderReadPixels(f.screen->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), v.PixelWidth() * 4);
    return out;
}

// Draws the world as it is now in a fresh drawer, whole.
std::vector<Uint32> DrawnWhole(TestWorld& tw) {
    // The size must match the frames compared with it: 540 by 960 gives 0.75 pixels a canvas unit
    // in both.
    HeadlessFrame fresh(tw, 540, 960);
    fresh.Draw(*tw.world);
    return Pixels(fresh);
}

// The scene with its pictures, drawn once whole in a frame of 540 x 960 pixels.
class PartialRedraw : public ::testing::Test {
protected:
    /// Loads the scene, and `more` objects after it, and draws it.
    bool Open(const std::string& more = "") {
        MakeScenePictures(tw);
        if (!tw.Load(kScene + more)) return false;
        frame = std::make_unique<HeadlessFrame>(tw, 540, 960);
        frame->Draw(*tw.world);
        return true;
    }
    TestWorld tw;
    std::unique_ptr<HeadlessFrame> frame;
};

// The window is 400 x 300 canvas units at 0.75 pixels a unit: a change inside it, where
// every picture is drawn at its own size, redraws the window and no more.
constexpr double kWindowRows = 300.0 * 225;

TEST_F(PartialRedraw, EveryChangeDrawnInPartsGivesTheFrameDrawnWhole) {
    ASSERT_TRUE(Open());
    struct Step {
        const char* what;
        std::function<void()> change;
        double redrawn = -1;  ///< pixels drawn again, where the step pins them
    };
    auto picture = [&](const char* path) { return tw.world->Pictures().Get(path); };
    const Step steps[] = {
        {"nothing", [] {}, 0},
        {"strip picture", [&] { tw.Object("Strip").image->picture = picture("pictures/clear.svg"); }, kWindowRows},
        {"strip back", [&] { tw.Object("Strip").image->picture = picture("pictures/strip.svg"); }, kWindowRows},
        {"moved", [&] { tw.Object("Button").SetLocalPosition({-150, -250, 0}); }},
        {"darker", [&] { tw.Object("Button").image->color = {0.4f, 0.1f, 0.1f, 1}; }},
        {"text", [&] { tw.Object("Label").text->text = "Stop"; }},
        {"veil shown", [&] { tw.Object("Veil").SetActive(true); }},
        {"veil fades", [&] { tw.Object("Veil").image->color.a = 0.2f; }},
        {"veil gone", [&] { tw.Object("Veil").SetActive(false); }},
        {"view hidden", [&] { tw.Object("View").SetActive(false); }, kWindowRows},
        {"view back", [&] { tw.Object("View").SetActive(true); }, kWindowRows},
    };
    const auto& r = frame->drawer->Redraws();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        const double before = r.pixels;
        frame->Draw(*tw.world);
        ASSERT_EQ(Pixels(*frame), DrawnWhole(tw));
        if (s.redrawn >= 0) {
            EXPECT_DOUBLE_EQ(r.pixels - before, s.redrawn);
        }
    }
    EXPECT_EQ(r.wholeFrames, 1u);
    EXPECT_EQ(r.stillFrames, 1u) << "the frame where nothing changed drew nothing";
    EXPECT_LT(r.pixels, 540.0 * 960 * 6) << "the changes were not drawn whole";
}

TEST(PictureParts, ClearBandsAreLeftOutAndOpaqueOnesKnown) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 80, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // SDL hands out a new surface filled with zeros, so alpha is 0 throughout.
    EXPECT_TRUE(sdl::FindParts(s).empty()) << "all clear";
    SDL_Rect top{0, 0, 64, 32}, left{0, 32, 16, 16}, half{48, 64, 16, 16};
    // Seen in bands of 16 rows, the three fills cover the first two bands, part of the third, none
    // of the fourth and part of the fifth.
    SDL_FillRect(s, &top, 0xff102030);
    SDL_FillRect(s, &left, 0xff102030);
    SDL_FillRect(s, &half, 0x80102030);  // rows 48..63 stay clear
    std::vector<sdl::PicturePart> parts = sdl::FindParts(s);
    ASSERT_EQ(parts.size(), 3u);
    auto is = [](const sdl::PicturePart& p, SDL_Rect r, bool opaque) {
        return p.rect.x == r.x && p.rect.y == r.y && p.rect.w == r.w && p.rect.h == r.h && p.opaque == opaque;
    };
    EXPECT_TRUE(is(parts[0], {0, 0, 64, 32}, true)) << "two opaque bands, one part";
    // Only 16 of the 64 pixels are filled, yet the part takes the full width. The clear rest makes
    // it not opaque, so it stays apart from the opaque part it touches.
    EXPECT_TRUE(is(parts[1], {0, 32, 64, 16}, false));
    EXPECT_TRUE(is(parts[2], {0, 64, 64, 16}, false));
    SDL_FreeSurface(s);
}

// SDL's software renderer blends a source rect, or a clip narrower than the picture, by
// other rounding: a picture drawn band by band, and again where something over it
// changed, must give the pixels of the picture blended whole.
TEST(PictureParts, APictureDrawnInPartsMatchesItBlendedWhole) {
    TestWorld tw;
    WriteSvg(tw, "pictures/glow.svg", 400, 300,
             "<defs><radialGradient id=\"g\" gradientUnits=\"userSpaceOnUse\" cx=\"150\" cy=\"150\" r=\"150\">"
             "<stop offset=\"0\" stop-color=\"#f7c84f\" stop-opacity=\"0.55\"/>"
             "<stop offset=\"1\" stop-color=\"#f7c84f\" stop-opacity=\"0\"/></radialGradient></defs>"
             "<rect width=\"400\" height=\"300\" fill=\"url(#g)\"/>");
    // Dot comes last and lies over Glow, so hiding it uncovers glow pixels that have to be blended
    // onto Back again.
    ASSERT_TRUE(tw.Load("objects:\n  - name: Back\n    size: [720, 1280]\n    image: {color: \"#643020\"}\n"
                        "  - name: Glow\n    image: pictures/glow.svg\n"
                        "  - name: Dot\n    position: [-40, 30]\n    size: [30, 30]\n    image: {color: \"#ffffff\"}\n"));
    // At this size a canvas unit is one pixel, so no scaling enters the comparison.
    HeadlessFrame frame(tw, 720, 1280);
    frame.Draw(*tw.world);
    // A change over it: the glow is drawn again where the dot was.
    tw.Object("Dot").SetActive(false);
    frame.Draw(*tw.world);
    // The same blend by SDL alone, whole.
    std::string error;
    SDL_Surface* glow = sdl::RasterisePictureFile(tw.AssetRoot() + "/pictures/glow.svg", 400, 300, error);
    ASSERT_NE(glow, nullptr) << error;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    // The colour of Back, #643020, laid down by a plain clear.
    SDL_SetRenderDrawColor(r, 0x64, 0x30, 0x20, 255);
    SDL_RenderClear(r);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, glow);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The glow is centred on the canvas: (720 - 400) / 2 = 160 and (1280 - 300) / 2 = 490.
    SDL_Rect at{160, 490, 400, 300};
    SDL_RenderCopy(r, t, nullptr, &at);
    // SDL may queue draw calls; without the flush the surface could be read before the copy has
    // reached it.
    SDL_RenderFlush(r);
    int worst = 0;
    // A step of 3 saves time and still samples the dot's 30 by 30 area ten times each way.
    for (int y = at.y; y < at.y + at.h; y += 3)
        for (int x = at.x; x < at.x + at.w; x += 3) {
            // The pitch counts bytes, so the row is found on a byte pointer before the cast to
            // whole pixels.
            Uint32 want = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) + y * target->pitch)[x];
            Rgba got = frame.At(x, y);
            int wr = want >> 16 & 255, wg = want >> 8 & 255, wb = want & 255;
            worst = std::max({worst, std::abs(got.r - wr), std::abs(got.g - wg), std::abs(got.b - wb)});
        }
    EXPECT_EQ(worst, 0);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
    SDL_FreeSurface(glow);
}

TEST_F(PartialRedraw, WhatAnOpaqueCoverHidesIsNotWaitedForButShownOnceItFades) {
    ASSERT_TRUE(Open("  - name: Cover\n    image: pictures/backdrop.svg\n"));
    const auto& s = frame->drawer->Pictures().Stats();
    EXPECT_LE(s.waits, 1u) << "only for the cover";
    // Half faded: everything under it is drawn sharp, rasterised meanwhile or waited for now.
    tw.Object("Cover").image->color.a = 0.5f;
    frame->Draw(*tw.world);
    EXPECT_EQ(s.staleDraws, 0u);
    tw.Object("Cover").SetActive(false);
    frame->Draw(*tw.world);
    EXPECT_EQ(Pixels(*frame), DrawnWhole(tw));
}

}  // namespace
}  // namespace hl::test
