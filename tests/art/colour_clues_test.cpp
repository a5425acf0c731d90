// The colour clues, as colour-blind players see them: every colour a clue's answer turns on,
// taken from the shipped pictures through the game's own rasteriser, stays at least 10
// apart in CIEDE2000 from every other colour of its clue in a simulation of protanopia,
// deuteranopia and tritanopia, unless the two carry different shape marks (docs/art.md,
// "Accessibility": no clue is told by colour alone).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "art/colour_difference.h"
#include "platform/core/svg_text.h"
#include "platform/sdl/raster_pool.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

constexpr double kMinDifference = 10.0;
constexpr int kRasterScale = 2;  // pictures are drawn at twice their size, as on a phone

/// One colour a clue's answer turns on, where a picture shows it.
struct AnswerColour {
    const char* answer;   ///< the answer it stands for ("on", "red"); the same answer may show twice
    const char* picture;  ///< the shipped picture, under assets/
    double x, y;          ///< a point inside the colour, in the picture's own units (y down)
    const char* mark;     ///< the shape it carries (docs/art.md's pairs), "" for none
    std::optional<Rgb8> over = std::nullopt;  ///< what a see-through picture lies on in its view
};

struct Clue {
    const char* what;
    std::vector<AnswerColour> colours;
    std::vector<std::string> shortOnMain;  ///< shortfalls the pictures have today (see Shortfalls)
};

// The pictures the clues' colours are read from, and the marks each carries. A lit lamp or
// spot carries its rays, an unlit one its dashed ring or plain dark disc; a lit light on the
// tree shares its shape with the unlit one, so only colour tells those apart.
const std::vector<Clue>& Clues() {
    static const std::vector<Clue> clues = {
        {"the santa box's colour dials",
         {{"red", "pictures/house/SANTAPASS/dial_red.svg", 26, 70, "heart"},
          {"green", "pictures/house/SANTAPASS/dial_green.svg", 26, 70, "tree"},
          {"blue", "pictures/house/SANTAPASS/dial_blue.svg", 26, 70, "snowflake"},
          {"yellow", "pictures/house/SANTAPASS/dial_yellow.svg", 26, 70, "sun"}},
         {}},
        {"the squirrel box's wheels",
         {{"white", "pictures/house/RISUPASS/wheel_white.svg", 18, 65, "circle"},
          {"green", "pictures/house/RISUPASS/wheel_green.svg", 18, 65, "tree"},
          {"red", "pictures/house/RISUPASS/wheel_red.svg", 18, 65, "heart"},
          {"gold", "pictures/house/RISUPASS/wheel_gold.svg", 18, 65, "star"}},
         {}},
        // Lamp panel 1: the holder's spots on the wall, and the candle box's lamps.
        {"the candle box's lamps",
         {{"on", "pictures/pieces/yard/wall_spots.svg", 152, 52, "rays"},
          {"off", "pictures/pieces/yard/wall_spots.svg", 40, 50, "dashed ring", Rgb8{32, 51, 83}},
          {"on", "pictures/house/CANDLEPASS/lamp_lit.svg", 45, 45, "rays"},
          {"off", "pictures/house/CANDLEPASS/view.svg", 170, 402, ""}},
         {}},
        // Lamp panel 3: each bracket's window shows its two lamps, off as a ring, on as a glow.
        {"the tower box's lamps",
         {{"on", "pictures/house/TAWAPASS/coin1_key.svg", 37, 46, "glow"},
          {"off", "pictures/house/TAWAPASS/coin1_key.svg", 37, 20, "ring"},
          {"on", "pictures/house/TAWAPASS/lamp_on.svg", 50, 50, "rays"},
          {"off", "pictures/house/TAWAPASS/view.svg", 264, 223, ""}},
         {}},
        // The tree's phases: each lights the lights of one shape, so a light is told lit or
        // dark by colour alone, against the same light in the dark phase.
        {"the tree's phases",
         {{"dark", "pictures/house/BERANDA/tree_dark.svg", 78, 110, "tree"},
          {"green", "pictures/house/BERANDA/tree_green.svg", 78, 110, "tree"},
          {"dark", "pictures/house/BERANDA/tree_dark.svg", 100, 70, "heart"},
          {"red", "pictures/house/BERANDA/tree_red.svg", 100, 70, "heart"},
          {"dark", "pictures/house/BERANDA/tree_dark.svg", 124, 113, "star"},
          {"gold", "pictures/house/BERANDA/tree_gold.svg", 124, 113, "star"}},
         {}},
        {"the gems",
         {{"green", "pictures/items/icon_08.svg", 50, 30, "tree"},
          {"red", "pictures/items/icon_09.svg", 50, 35, "heart"}},
         {}},
    };
    return clues;
}

/// The colour `file` shows at (x, y) of its own units: a 3 x 3 patch of its raster,
/// averaged, blended over `over` where given. Without it, fails where the picture is not
/// opaque there (the point misses the colour).
std::optional<Rgb8> ColourAt(const std::string& file, double x, double y, std::optional<Rgb8> over, std::string& error) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto size = SvgSize(text);
    if (!size) {
        error = file + ": no size";
        return std::nullopt;
    }
    SDL_Surface* s = sdl::RasterisePictureFile(file, static_cast<int>(size->x) * kRasterScale,
                                               static_cast<int>(size->y) * kRasterScale, error);
    if (!s) return std::nullopt;
    int sum[3] = {0, 0, 0}, cx = static_cast<int>(x * kRasterScale), cy = static_cast<int>(y * kRasterScale);
    bool opaque = cx >= 1 && cy >= 1 && cx + 1 < s->w && cy + 1 < s->h;
    for (int dy = -1; dy <= 1 && opaque; ++dy)
        for (int dx = -1; dx <= 1 && opaque; ++dx) {
            Uint32 p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + (cy + dy) * s->pitch)[cx + dx];
            const int alpha = static_cast<int>(p >> 24);
            opaque = over || alpha >= 250;
            const Rgb8 under = over.value_or(Rgb8{});
            auto blend = [&](int c, int u) { return (c * alpha + u * (255 - alpha)) / 255; };
            sum[0] += blend(static_cast<int>(p >> 16 & 255), under.r);
            sum[1] += blend(static_cast<int>(p >> 8 & 255), under.g);
            sum[2] += blend(static_cast<int>(p & 255), under.b);
        }
    SDL_FreeSurface(s);
    if (!opaque) {
        std::ostringstream m;
        m << file << ": (" << x << ", " << y << ") is not on an opaque colour";
        error = m.str();
        return std::nullopt;
    }
    return Rgb8{sum[0] / 9, sum[1] / 9, sum[2] / 9};
}

/// Each pair of the clue's colours for different answers that carry the same mark and look
/// less than the minimum apart in a simulation, as "A / B: 7.3 in deuteranopia"; a picture
/// that cannot be read, as its error.
std::vector<std::string> Shortfalls(const Clue& clue, const std::string& root) {
    std::vector<std::string> out;
    std::vector<Rgb8> seen;
    for (const AnswerColour& c : clue.colours) {
        std::string error;
        auto colour = ColourAt(root + "/" + c.picture, c.x, c.y, c.over, error);
        if (!colour) return {error};
        seen.push_back(*colour);
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const AnswerColour &a = clue.colours[i], &b = clue.colours[j];
            if (std::string(a.answer) == b.answer || std::string(a.mark) != b.mark) continue;
            for (Vision v : kVisions) {
                double d = Ciede2000(SeenWith(seen[i], v), SeenWith(seen[j], v));
                if (d >= kMinDifference) continue;
                char line[320];
                std::snprintf(line, sizeof line, "%s (%s) / %s (%s): %.1f in %s", a.answer, a.picture, b.answer,
                              b.picture, d, VisionName(v));
                out.push_back(line);
            }
        }
    return out;
}

class ColourClues : public ::testing::Test {
protected:
    void SetUp() override { SDL_Init(0); }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(ColourClues, EveryShippedClueReadsWithoutColourVision) {
    for (const Clue& clue : Clues()) EXPECT_EQ(Shortfalls(clue, SourceDir() + "/assets"), clue.shortOnMain) << clue.what;
}

// A planted fault: two greens a shade apart under one mark fall short in every simulation;
// the same two with marks of their own pass, and so does a pair far apart in lightness.
TEST_F(ColourClues, TwoNearColoursUnderOneMarkFallShort) {
    const auto dir = std::filesystem::temp_directory_path() / "hl_colour_clues";
    std::filesystem::create_directories(dir);
    for (auto [name, colour] : {std::pair{"pine", "#1f5c3a"}, {"pine_shade", "#23603e"}, {"snow", "#f5f8fc"}})
        std::ofstream(dir / (std::string(name) + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">"
               "<rect width=\"40\" height=\"40\" fill=\"" << colour << "\"/></svg>\n";
    auto clue = [](const char* markA, const char* b, const char* markB) {
        return Clue{"planted", {{"a", "pine.svg", 20, 20, markA}, {"b", b, 20, 20, markB}}, {}};
    };
    EXPECT_EQ(Shortfalls(clue("tree", "pine_shade.svg", "tree"), dir.string()).size(), kVisions.size());
    EXPECT_TRUE(Shortfalls(clue("tree", "pine_shade.svg", "heart"), dir.string()).empty());
    EXPECT_TRUE(Shortfalls(clue("tree", "snow.svg", "tree"), dir.string()).empty());
    // A point off the picture's colour is an error, not a pass.
    Clue off{"planted", {{"a", "pine.svg", 60, 20, ""}, {"b", "snow.svg", 20, 20, ""}}, {}};
    auto problems = Shortfalls(off, dir.string());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("is not on an opaque colour"), std::string::npos) << problems[0];
    std::filesystem::remove_all(dir);
}

// The difference formula against the published test pairs (Sharma, Wu and Dalal 2005).
TEST(Ciede2000, MatchesThePublishedPairs) {
    const struct {
        Lab p, q;
        double dE;
    } pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const auto& c : pairs) EXPECT_NEAR(Ciede2000(c.p, c.q), c.dE, 5e-4) << c.p.L << " " << c.p.a << " " << c.p.b;
}

// White stays white and black black in every simulation; a pure red loses most of its
// redness to a protanope and keeps it to a tritanope.
TEST(Machado, KeepsTheGreysAndFoldsTheConfusionLines) {
    for (Vision v : kVisions) {
        EXPECT_LT(Ciede2000(SeenWith({255, 255, 255}, v), LabOfLinear({1, 1, 1})), 0.5) << VisionName(v);
        EXPECT_LT(Ciede2000(SeenWith({0, 0, 0}, v), LabOfLinear({0, 0, 0})), 0.5) << VisionName(v);
    }
    const Rgb8 red{255, 0, 0}, green{0, 160, 0};
    EXPECT_LT(Ciede2000(SeenWith(red, Vision::Protanopia), SeenWith(green, Vision::Protanopia)),
              Ciede2000(SeenWith(red, Vision::Tritanopia), SeenWith(green, Vision::Tritanopia)));
}

}  // namespace
}  // namespace hl::test
