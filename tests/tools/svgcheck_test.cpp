#include "svgcheck/svg_check.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace hl::svgcheck {

// GoogleTest finds this by looking in the namespace of Problem, so it must stay outside the
// unnamed namespace below. Without it, a failed comparison could print raw bytes in place of the
// line and the feature.
void PrintTo(const Problem& p, std::ostream* out) { *out << p.line << ": " << p.feature; }

namespace {

// Wraps body lines in a valid root element that starts on line 1, so the
// first body line is line 2.
std::string Svg(const std::string& body) {
  // The root tag is a single line despite being split in the source, as only its end holds a line
  // break. It declares xlink so that bodies can use xlink:href.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
         "width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">\n" +
         body + "\n</svg>\n";
}

const char* const kGradient =
    "<defs><linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\">"
    "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#000000\"/>"
    "</linearGradient></defs>\n";

struct RejectCase {
  // Becomes part of the test name, so it must be unique and made of letters and digits.
  const char* name;
  // A string and not a pointer, because some bodies are joined from kGradient at run time and have
  // to be owned by the case.
  std::string body;
  // Counted in the wrapped picture: the first line of the body is 2.
  int line;
  const char* feature;
};

class Rejects : public testing::TestWithParam<RejectCase> {};

// Asks for exactly one problem, so a feature that is refused may not set off follow-up messages
// about the same or a neighbouring element.
TEST_P(Rejects, TheFeatureOnItsLine) {
  const RejectCase& c = GetParam();
  std::vector<Problem> problems = CheckSvg(Svg(c.body));
  // Fatal, since the next line reads the first problem.
  ASSERT_EQ(problems.size(), 1u) << c.body;
  // The extra parentheses keep the comma inside the braces from being taken as a macro argument
  // separator.
  EXPECT_EQ(problems[0], (Problem{c.line, c.feature}));
}

// The line is that of the attribute, not of the tag: clip-path on the second line of its <rect>
// gives 3. An element left open is reported where it opens, so Unclosed gives 2. A url() has two
// failures: a gradient that comes later is "before its gradient", while a missing id or the id of
// a shape "names no gradient". In UnitlessBoundingBoxGradient x1="0%" passes and x2="1" does not,
// because plain numbers need userSpaceOnUse.
INSTANTIATE_TEST_SUITE_P(
    Svg, Rejects,
    testing::Values(
        RejectCase{"Text", "<rect width=\"1\" height=\"1\"/>\n<text x=\"1\">Hi</text>", 3, "<text> is not drawn"},
        RejectCase{"Use", "<use xlink:href=\"#a\"/>", 2, "<use> is not drawn"},
        RejectCase{"Symbol", "<symbol id=\"a\"></symbol>", 2, "<symbol> is not drawn"},
        RejectCase{"Image", "<image width=\"5\" height=\"5\" xlink:href=\"a.png\"/>", 2, "<image> is not drawn"},
        RejectCase{"StyleSheet", "<style>rect { fill: #ff0000 }</style>", 2, "<style> is not drawn"},
        RejectCase{"ClipPathElement", "<clipPath id=\"c\"></clipPath>", 2, "<clipPath> is not drawn"},
        RejectCase{"ClipPathAttribute", "<rect width=\"1\" height=\"1\"\n  clip-path=\"url(#c)\"/>", 3,
                   "clip-path is not drawn"},
        RejectCase{"MaskElement", "<mask id=\"m\"></mask>", 2, "<mask> is not drawn"},
        RejectCase{"MaskAttribute", "<g mask=\"url(#m)\"></g>", 2, "mask is not drawn"},
        RejectCase{"FilterElement", "<filter id=\"f\"></filter>", 2, "<filter> is not drawn"},
        RejectCase{"FilterAttribute", "<circle r=\"3\" filter=\"url(#f)\"/>", 2, "filter is not drawn"},
        RejectCase{"FilterInStyle", "<circle r=\"3\" style=\"fill:#ffffff; filter:url(#f)\"/>", 2,
                   "filter is not drawn"},
        RejectCase{"Pattern", "<pattern id=\"p\"></pattern>", 2, "<pattern> is not drawn"},
        RejectCase{"NestedSvg", "<svg width=\"5\" height=\"5\"></svg>", 2, "nested <svg> is not drawn"},
        RejectCase{"NamedColour", "<rect width=\"1\" height=\"1\" fill=\"red\"/>", 2,
                   "colour \"red\" (write #rrggbb or none)"},
        RejectCase{"NamedColourInStyle", "<rect width=\"1\" height=\"1\" style=\"stroke: gold\"/>", 2,
                   "colour \"gold\" (write #rrggbb or none)"},
        RejectCase{"Rgba", "<rect width=\"1\" height=\"1\" fill=\"rgba(1,2,3,0.5)\"/>", 2,
                   "colour \"rgba(1,2,3,0.5)\" (write #rrggbb or none)"},
        RejectCase{"Hsl", "<rect width=\"1\" height=\"1\" stroke=\"hsl(0,50%,50%)\"/>", 2,
                   "colour \"hsl(0,50%,50%)\" (write #rrggbb or none)"},
        RejectCase{"CurrentColor", "<rect width=\"1\" height=\"1\" fill=\"currentColor\"/>", 2,
                   "colour \"currentColor\" (write #rrggbb or none)"},
        RejectCase{"FourDigitHex", "<rect width=\"1\" height=\"1\" fill=\"#ffff\"/>", 2,
                   "colour \"#ffff\" (write #rrggbb or none)"},
        RejectCase{"StopColourName", "<defs><linearGradient id=\"g\">\n<stop offset=\"0\" stop-color=\"white\"/>"
                   "</linearGradient></defs>", 3, "colour \"white\" (write #rrggbb or none)"},
        RejectCase{"UrlToNothing", "<rect width=\"1\" height=\"1\" fill=\"url(#nowhere)\"/>", 2,
                   "url(#nowhere) names no gradient"},
        RejectCase{"UrlBeforeGradient", "<rect width=\"1\" height=\"1\" fill=\"url(#g)\"/>\n" + std::string(kGradient), 2,
                   "url(#g) comes before its gradient"},
        RejectCase{"UrlToAShape", "<rect id=\"r\" width=\"1\" height=\"1\"/>\n<rect width=\"1\" height=\"1\" stroke=\"url(#r)\"/>", 3,
                   "url(#r) names no gradient"},
        RejectCase{"UnitlessBoundingBoxGradient",
                   "<defs><linearGradient id=\"g\" x1=\"0%\" x2=\"1\"></linearGradient></defs>", 2,
                   "gradient x2=\"1\" needs % or userSpaceOnUse"},
        RejectCase{"UnitlessExplicitBoundingBox",
                   "<defs><radialGradient id=\"g\" gradientUnits=\"objectBoundingBox\"\n r=\"0.5\">"
                   "</radialGradient></defs>", 3, "gradient r=\"0.5\" needs % or userSpaceOnUse"},
        RejectCase{"PlainHref", std::string(kGradient) + "<defs><linearGradient id=\"h\" href=\"#g\"/></defs>", 3,
                   "plain href (write xlink:href)"},
        RejectCase{"GradientHrefToNothing", "<defs><linearGradient id=\"h\" xlink:href=\"#none\"/></defs>", 2,
                   "xlink:href=\"#none\" names no gradient"},
        RejectCase{"GroupOpacity", "<g opacity=\"0.5\"><rect width=\"1\" height=\"1\"/></g>", 2,
                   "opacity on <g> (it is applied to each child apart)"},
        RejectCase{"GroupOpacityInStyle", "<g\n style=\"opacity:0.5\"></g>", 3,
                   "opacity on <g> (it is applied to each child apart)"},
        RejectCase{"Marker", "<path d=\"M0 0L5 5\" marker-end=\"url(#m)\"/>", 2, "marker-end is not drawn"},
        RejectCase{"DuplicateId", std::string(kGradient) + "<rect id=\"g\" width=\"1\" height=\"1\"/>", 3,
                   "id \"g\" used twice"},
        RejectCase{"Unclosed", "<g>\n<rect width=\"1\" height=\"1\"/>", 2, "<g> is never closed"},
        RejectCase{"StrayEnd", "</g>", 2, "</g> closes nothing"},
        RejectCase{"Unquoted", "<rect width=1/>", 2, "malformed XML: attribute width value is not quoted"}),
    [](const testing::TestParamInfo<RejectCase>& param) { return std::string(param.param.name); });

TEST(SvgCheck, TheSubsetThePiecesUsePasses) {
  // Sets allowed forms beside their refused neighbours: plain numbers in a gradient with
  // userSpaceOnUse, an xlink:href to an earlier gradient, three-digit colours, and opacity on a
  // shape where a group may not have it. The <text> inside the comment must not count as an
  // element.
  std::string body = std::string(kGradient) +
                     "<defs><radialGradient id=\"glow\" gradientUnits=\"userSpaceOnUse\" cx=\"50\" cy=\"50\" "
                     "r=\"40\" xlink:href=\"#g\"/></defs>\n"
                     "<!-- a comment with <text> in it -->\n"
                     "<g transform=\"translate(10 10) scale(2)\">\n"
                     "  <rect width=\"10\" height=\"10\" rx=\"2\" fill=\"url(#g)\" stroke=\"#abc\" opacity=\"0.5\"/>\n"
                     "  <path d=\"M0 0H9V9Z\" fill-rule=\"evenodd\" style=\"fill:#102030;stroke:none\"/>\n"
                     "  <circle r=\"4\" fill=\"url(#glow)\" fill-opacity=\"0.4\"/>\n"
                     "</g>";
  // Comparing with an empty list, not just testing for emptiness, prints the problems found when
  // this fails.
  EXPECT_EQ(CheckSvg(Svg(body)), std::vector<Problem>{});
}

TEST(SvgCheck, TheRootNeedsItsSize) {
  // Written without Svg(), which would supply the size. A viewBox alone does not replace width and
  // height, and a wrong root gives one problem, with no second one about its missing size.
  EXPECT_EQ(CheckSvg("<svg viewBox=\"0 0 5 5\"></svg>"), (std::vector<Problem>{{1, "<svg> needs width and height"}}));
  EXPECT_EQ(CheckSvg("<g></g>"), (std::vector<Problem>{{1, "the root element is <g>, not <svg>"}}));
}

TEST(SvgCheck, AnUnreadableFileIsAProblem) {
  auto problems = CheckPath(HL_SOURCE_DIR "/no/such/picture.svg");
  ASSERT_EQ(problems.size(), 1u);
  // A file that could not be read has no line to name, so the line is 0. Format puts the path in
  // front, which PrintTo leaves out.
  EXPECT_EQ(Format(problems[0]), HL_SOURCE_DIR "/no/such/picture.svg:0: cannot read the file");
}

TEST(SvgCheck, EveryShippedPictureKeepsToTheSubset) {
  std::vector<std::string> lines;
  // CheckPath is given a folder here and returns the problems of its pictures in one list. They
  // are formatted first so that a failure shows which picture each belongs to.
  for (const auto& problem : CheckPath(HL_SOURCE_DIR "/assets")) lines.push_back(Format(problem));
  EXPECT_EQ(lines, std::vector<std::string>{});
}

}  // namespace
}  // namespace hl::svgcheck
