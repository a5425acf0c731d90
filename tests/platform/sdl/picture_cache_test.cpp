// Pictures are rasterised at the size they are drawn, never shown missing, re-rasterised
// when the scale changes, and kept within the memory budget, least recently drawn first out.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/headless_frame.h"

namespace hl::test {
namespace {

// Drives the picture cache through whole headless frames and judges it by its counters and by
// chosen pixels. Each test writes its pictures, loads a scene that names them, builds a
// HeadlessFrame, draws, then reads Stats(). Most scenes are a strip of views 700 units apart
// behind a mask of one view's size, so moving the strip decides which picture is needed. Sizes
// count 4 bytes per pixel, which makes one full view 700 * 600 * 4 = 1,680,000 bytes.
std::string Board(int views) {
    std::string yaml = "objects:\n  - name: Window\n    size: [700, 600]\n    mask: true\n    children:\n"
                       "      - name: Board\n        children:\n";
    for (int i = 0; i < views; ++i)
        yaml += "          - name: View" + std::to_string(i) + "\n            position: [" + std::to_string(700 * i) +
                ", 0]\n            image: pictures/v" + std::to_string(i) + ".svg\n";
    return yaml;
}

// View i lies at 700 * i on the board, so shifting the board by the opposite amount centres it in
// the window: view 3 is at 2100 and the board goes to -2100.
void ShowView(TestWorld& tw, int i) { tw.Object("Board").SetLocalPosition({-700.f * i, 0, 0}); }

TEST(PictureCache, APictureIsSharpInTheFrameThatFirstNeedsIt) {
    TestWorld tw;
    tw.MakePictures("pictures/v{0..1}.svg", 700, 600);
    ASSERT_TRUE(tw.Load(Board(2)));
    HeadlessFrame frame(tw);
    frame.Draw(*tw.world);
    const auto& s = frame.drawer->Pictures().Stats();
    EXPECT_EQ(s.rasterised, 1u) << "only the view on screen";
    EXPECT_EQ(s.worstFrames, 0);
    EXPECT_TRUE(Near(frame.AtCanvas(0, 0), {128, 128, 128}));
}

TEST(PictureCache, AWalkThroughManyViewsNeverWaitsMoreThanTwoFrames) {
    TestWorld tw;
    tw.MakePictures("pictures/v{0..23}.svg", 700, 600);
    ASSERT_TRUE(tw.Load(Board(24)));
    // Room for about four views: the walk must evict as it goes.
    HeadlessFrame frame(tw, 720, 1280, 4 * 700 * 600 * 4);
    for (int step = 0; step < 48; ++step) {
        // 7 and 24 share no factor, so the walk (0, 7, 14, 21, 4, ...) meets all 24 views before
        // it repeats one. The 48 steps make two rounds, and a view comes back only after 23
        // others, far more than the budget holds.
        ShowView(tw, step * 7 % 24);
        // Three draws per step: the pixel is read after the third, which leaves a view the two
        // frames of waiting that are allowed below.
        for (int f = 0; f < 3; ++f) frame.Draw(*tw.world);
        ASSERT_TRUE(Near(frame.AtCanvas(0, 0), {128, 128, 128})) << "step " << step;
    }
    const auto& s = frame.drawer->Pictures().Stats();
    EXPECT_LE(s.worstFrames, 2);
    EXPECT_EQ(s.needs, s.sharpAfterNeed);
    // The peak may pass the budget by one full view: 6,720,000 + 1,680,000 = 8,400,000 bytes.
    EXPECT_LE(s.peakBytes, frame.drawer->Pictures().Budget() + 700 * 600 * 4);
    EXPECT_GT(s.evicted, 0u);
}

TEST(PictureCache, AChangeOfScaleRerasterisesAndDropsTheOldSize) {
    TestWorld tw;
    tw.MakePictures("pictures/v{0..0}.svg", 700, 600);
    ASSERT_TRUE(tw.Load(Board(1)));
    HeadlessFrame frame(tw);
    frame.Draw(*tw.world);
    // Only the parent's scale changes; the view itself is untouched but now covers 350 x 300
    // pixels, so a size taken from the picture alone would miss this.
    tw.Object("Window").scale = 0.5f;  // the same picture, half as many pixels
    for (int f = 0; f < 3; ++f) frame.Draw(*tw.world);
    const auto& s = frame.drawer->Pictures().Stats();
    EXPECT_EQ(s.rasterised, 2u);
    EXPECT_LE(s.worstFrames, 1) << "a stand-in at the old size for one frame at most";
    // 420,000 bytes. Had the 700 x 600 raster stayed, this would be 2,100,000.
    EXPECT_EQ(s.bytes, size_t{350} * 300 * 4) << "only the size in use is kept";
}

TEST(PictureCache, OnePictureAtTwoSizesInOneFrameIsSharpAtBoth) {
    TestWorld tw;
    tw.MakePicture("pictures/p.svg", 100, 100);
    ASSERT_TRUE(tw.Load("objects:\n  - {name: Small, position: [-200, 0], image: pictures/p.svg}\n"
                        "  - {name: Large, position: [200, 0], scale: 2, image: pictures/p.svg}\n"));
    HeadlessFrame frame(tw);
    // More frames than the two rasters need, so that two sizes replacing each other in turn would
    // push the count above 2.
    for (int f = 0; f < 4; ++f) frame.Draw(*tw.world);
    const auto& s = frame.drawer->Pictures().Stats();
    EXPECT_EQ(s.rasterised, 2u) << "once per size, not again every frame";
    EXPECT_LE(s.worstFrames, 1) << "the second size may stand in on the first for a frame";
    // Both sizes stay held: 10,000 + 40,000 pixels, or 200,000 bytes.
    EXPECT_EQ(s.bytes, size_t{100 * 100 + 200 * 200} * 4);
}

TEST(PictureCache, TheLeastRecentlyDrawnGoesFirst) {
    TestWorld tw;
    tw.MakePictures("pictures/v{0..2}.svg", 700, 600);
    ASSERT_TRUE(tw.Load(Board(3)));
    const size_t one = 700 * 600 * 4;
    HeadlessFrame frame(tw, 720, 1280, 2 * one);
    // View 0 is drawn again before 2 arrives, which leaves 1 the oldest by use although 0 was the
    // first in. An eviction by order of arrival would drop 0 instead.
    for (int v : {0, 1, 0, 2}) {
        ShowView(tw, v);
        frame.Draw(*tw.world);
    }
    const auto& s = frame.drawer->Pictures().Stats();
    EXPECT_EQ(s.evicted, 1u);
    EXPECT_EQ(s.bytes, 2 * one);
    ShowView(tw, 0);  // drawn more lately than 1, so still held
    frame.Draw(*tw.world);
    // One raster each for views 0, 1 and 2; a fourth would mean that 0 had been evicted.
    EXPECT_EQ(frame.drawer->Pictures().Stats().rasterised, 3u);
}

TEST(PictureCache, AComposedPictureCarriesItsTextInOneTexture) {
    TestWorld tw;
    tw.MakePicture("pictures/base.svg", 400, 200);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the scene that names it is loaded.
    std::ofstream(tw.AssetRoot() + "/pictures/page.yaml")
        << "base: pictures/base.svg\nlines:\n  - {text: \"HHHHHH\", size: 120, color: \"#ffffff\", x: 0, y: 40, "
           "width: 400, align: center}\n";
    ASSERT_TRUE(tw.Load("objects:\n  - name: Page\n    image: pictures/page.yaml\n"));
    HeadlessFrame frame(tw);
    frame.Draw(*tw.world);
    int bright = 0;
    // Samples the middle row of the 400 wide picture, just inside its edges. The base has red 128,
    // so a value above 200 can come only from the white letters.
    for (int x = -190; x <= 190; x += 2)
        if (frame.AtCanvas(static_cast<float>(x), 0).r > 200) ++bright;
    EXPECT_GT(bright, 10);
    EXPECT_TRUE(Near(frame.AtCanvas(-195, 95), {128, 128, 128})) << "the base around the text";
    EXPECT_EQ(frame.drawer->Pictures().Stats().rasterised, 1u);
}

}  // namespace
}  // namespace hl::test
