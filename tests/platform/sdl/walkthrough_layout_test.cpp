// The walkthrough's pages as the player sees them, measured with the real text renderer
// at 540 x 960 and 1080 x 1920: every line inside its box and on the page, none under a
// page control, every ruled line's baseline on the page's ruling, and the steps large
// enough to read on a phone.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_module.h"
#include "game/navigation/move_manager.h"
#include "platform/play/game.h"
#include "platform/sdl/font_table.h"
#include "platform/sdl/headless_frame.h"
#include "platform/sdl/text_lines.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

/// A rectangle in page units (700 x 600, y down).
struct Box {
    float left, top, right, bottom;
    bool Overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << ", " << b.top << ")..(" << b.right << ", " << b.bottom << ")";
}

/// The window widths the pages are read at: 540 and 1080 pixels for 720 canvas units.
constexpr float kScales[] = {540.f / 720, 1080.f / 720};
/// Where text may go on a page: inside the paper, clear of its edges.
constexpr Box kPaper{100, 8, 672, 592};
/// Capitals of a step at least this many pixels tall in a 540 x 960 window: 1.5 times
/// the 9 the first pages had.
constexpr float kMinCapitalPixels = 13.5f;

/// The page controls' boxes, from the page holder's children in the shipped scene.
std::vector<Box> PageControls(World& world) {
    std::vector<Box> boxes;
    for (const auto& child : world.Find("WalkthroughPage")->Children()) {
        if (!child->control || !child->image || !child->image->picture) continue;
        Vec3 at = child->LocalPosition();
        float w = child->image->picture->width * child->scale, h = child->image->picture->height * child->scale;
        boxes.push_back({350 + at.x - w / 2, 300 - at.y - h / 2, 350 + at.x + w / 2, 300 - at.y + h / 2});
    }
    return boxes;
}

/// The y of every ruled line a page picture draws ("M20 Y H676").
std::set<int> Rulings(const std::string& svg) {
    std::ifstream in(svg);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    static const std::regex rule(R"(M20 (\d+) H676)");
    std::set<int> ys;
    for (std::sregex_iterator it(text.begin(), text.end(), rule), end; it != end; ++it) ys.insert(std::stoi((*it)[1]));
    return ys;
}

/// The step lines' capital height in pixels at `scale`.
float CapitalPixels(sdl::TextCache& text, const PictureTextLine& line, float scale) {
    TTF_Font* font = text.Font(line.font, static_cast<int>(std::lround(line.size * scale)));
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!font || TTF_GlyphMetrics(font, 'H', &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return static_cast<float>(maxy - miny);
}

TEST(WalkthroughLayout, NoPageTextOverflowsItsBoxOrLiesUnderAControl) {
    SdlLibraries libraries;
    sdl::FontTable fonts = sdl::FontTable::Find(Hearthlight().fonts, {SourceDir() + "/assets/fonts"});
    ASSERT_TRUE(fonts.Problems().empty()) << fonts.Problems().front();
    sdl::TextCache text(nullptr, fonts);
    play::Game game({Hearthlight(), SourceDir() + "/assets"});
    ASSERT_TRUE(game.world().LoadSceneNow("GameScene"));
    game.Frames(1);
    const auto& m = *game.world().Find("MoveManager")->GetComponent<MoveManager>();
    std::vector<Box> controls = PageControls(game.world());
    ASSERT_EQ(controls.size(), 3u) << "previous, next and close";
    std::vector<PictureRef> pages = m.Kouryaku_Sp;
    pages.insert(pages.end(), m.KouryakuLarge_Sp.begin(), m.KouryakuLarge_Sp.end());
    ASSERT_GT(m.KouryakuLarge_Sp.size(), 0u);
    for (PictureRef page : pages) {
        SCOPED_TRACE(page->path);
        std::set<int> rulings = Rulings(SourceDir() + "/assets/" + page->base);
        for (const PictureTextLine& line : page->lines) {
            bool step = line.font == "plain";
            for (float scale : kScales) {
                std::vector<sdl::DrawnText> drawn = sdl::DrawTextLine(text, line, scale, scale);
                EXPECT_FALSE(drawn.empty()) << line.text;
                for (size_t k = 0; k < drawn.size(); ++k) {
                    const SDL_Rect& r = drawn[k].at;
                    Box b{r.x / scale, r.y / scale, (r.x + r.w) / scale, (r.y + r.h) / scale};
                    float pixel = 1 / scale + 0.01f;  // a width rounded to whole pixels
                    EXPECT_TRUE(b.left >= line.x - pixel && b.right <= line.x + line.width + pixel)
                        << "runs out of its box at scale " << scale << ": " << b;
                    EXPECT_TRUE(b.left >= kPaper.left && b.right <= kPaper.right && b.top >= kPaper.top &&
                                b.bottom <= kPaper.bottom)
                        << "off the paper at scale " << scale << ": " << b;
                    for (const Box& c : controls)
                        EXPECT_FALSE(b.Overlaps(c)) << "under a control at " << c << ", scale " << scale << ": " << b;
                    float baseline = line.y + line.pitch * static_cast<float>(k);
                    EXPECT_TRUE(line.pitch == 0 || rulings.count(static_cast<int>(std::lround(baseline))))
                        << "line " << k + 1 << " of \"" << line.text.substr(0, 30) << "\" is off the ruling";
                }
                sdl::FreeDrawn(drawn);
            }
            EXPECT_TRUE(!step || line.pitch > 0) << "the steps are ruled";
            EXPECT_GE(step ? CapitalPixels(text, line, kScales[0]) : kMinCapitalPixels, kMinCapitalPixels)
                << "capitals too small at 540 x 960: " << line.text.substr(0, 30);
        }
    }
}

}  // namespace
}  // namespace hl::test
