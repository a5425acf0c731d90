/*
 * Checks that Compose turns a YAML list of pieces into one SVG and that its errors name the file
 * and, where there is one, the line. Most tests write a composition into a scratch folder beside a
 * small piece library, call Compose, and look at the returned text or at the ComposeError. The
 * last test composes each real composition again and compares the result with the picture stored
 * next to it, so a changed piece or composition fails until the pictures are made anew.
 */
#include "svgcompose/svg_compose.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "svgcheck/svg_check.h"

namespace hl::svgcompose {
namespace {

namespace fs = std::filesystem;

// A scratch folder with a piece library: pieces/glow.svg (40 x 20, one gradient).
class ComposeFiles : public testing::Test {
 protected:
  void SetUp() override {
    // Named after the running test so that different tests do not share a folder. Names of
    // parameterised tests contain a slash, which adds a folder level that create_directories makes
    // as well.
    dir_ = fs::temp_directory_path() /
           ("svgcompose_test_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an aborted run may have left behind.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "pieces");
    Write("pieces/glow.svg",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">\n"
          "<defs><linearGradient id=\"g\" x1=\"0%\" x2=\"100%\"><stop offset=\"0\" stop-color=\"#ffffff\"/>"
          "</linearGradient></defs><rect width=\"40\" height=\"20\" fill=\"url(#g)\"/>\n</svg>\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }

  fs::path dir_;
};

TEST_F(ComposeFiles, CopiesEachPieceIntoItsOwnGroupWithItsOwnIds) {
  // Ids are prefixed with the position in the list, and the svg entry counts: the two glows become
  // p2 and p3. A flip mirrors with a negative scale and moves the origin to the right edge: 40
  // wide at scale 0.5 is 20, so at 50 becomes translate(70 5) scale(-0.5 2).
  fs::path file = Write("view.compose.yaml",
                        "size: [100, 50]\nlibrary: pieces\npieces:\n"
                        "  - svg: '<rect width=\"100\" height=\"50\" fill=\"#000000\"/>'\n"
                        "  - piece: glow\n    at: [10, 5]\n"
                        "  - piece: glow\n    at: [50, 5]\n    scale: [0.5, 2]\n    flip: true\n");
  std::string svg = Compose(file);
  EXPECT_NE(svg.find("width=\"100\" height=\"50\" viewBox=\"0 0 100 50\""), std::string::npos);
  EXPECT_NE(svg.find("<g transform=\"translate(10 5)\">"), std::string::npos);
  EXPECT_NE(svg.find("<g transform=\"translate(70 5) scale(-0.5 2)\">"), std::string::npos);
  EXPECT_NE(svg.find("id=\"p2-g\""), std::string::npos);
  EXPECT_NE(svg.find("fill=\"url(#p3-g)\""), std::string::npos);
  // The checker refuses repeated ids and dangling references, so this covers the renaming as a
  // whole.
  EXPECT_EQ(svgcheck::CheckSvg(svg), std::vector<svgcheck::Problem>{});
}

struct BadCase {
  const char* name;
  const char* yaml;
  const char* message;  // what() after "FILE:"
};

// ComposeFiles is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class ComposeRejects : public ComposeFiles, public testing::WithParamInterface<BadCase> {};

TEST_P(ComposeRejects, NamingTheLine) {
  fs::path file = Write("bad.compose.yaml", GetParam().yaml);
  try {
    Compose(file);
    FAIL() << "no error";
  } catch (const ComposeError& e) {
    EXPECT_EQ(std::string(e.what()), file.string() + ":" + GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Yaml, ComposeRejects,
    testing::Values(BadCase{"UnknownKey", "size: [1, 1]\npieces:\n  - piece: glow\n    sclae: 2\n", "4: unknown key 'sclae'"},
                    BadCase{"NoSize", "pieces: []\n", "1: size is missing"},
                    BadCase{"BadPair", "size: [1, 1]\nlibrary: pieces\npieces:\n  - piece: glow\n    at: 3\n",
                            "5: at wants [a, b]"},
                    BadCase{"SvgWithPlace", "size: [1, 1]\npieces:\n  - svg: '<g/>'\n    at: [1, 1]\n",
                            "3: an svg entry takes no other keys"},
                    BadCase{"OutsideTheSubset", "size: [1, 1]\npieces:\n  - svg: '<text>hi</text>'\n",
                            " the composed picture, line 3: <text> is not drawn"}),
    [](const testing::TestParamInfo<BadCase>& param) { return std::string(param.param.name); });

TEST_F(ComposeFiles, AMissingPieceNamesTheFile) {
  fs::path file = Write("v.compose.yaml", "size: [1, 1]\nlibrary: pieces\npieces:\n  - piece: nothing\n");
  try {
    Compose(file);
    FAIL() << "no error";
  } catch (const ComposeError& e) {
    // The line is that of the piece entry, and the path shows that the library is looked up
    // relative to the composition's folder.
    EXPECT_EQ(std::string(e.what()), file.string() + ":4: no piece " + (dir_ / "pieces/nothing.svg").string());
  }
}

TEST(ComposeOutput, SitsNextToTheComposition) {
  EXPECT_EQ(OutputPath("a/b/view.compose.yaml"), fs::path("a/b/view.svg"));
}

TEST(ComposeOutput, EveryComposedPictureIsUpToDate) {
  for (const char* root : {HL_SOURCE_DIR "/assets", HL_SOURCE_DIR "/docs"}) {
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      std::string name = entry.path().filename().string();
      if (!name.ends_with(".compose.yaml")) continue;
      // Read as binary for a comparison byte by byte. A picture that does not exist reads as empty
      // text and so counts as out of date.
      std::ifstream in(OutputPath(entry.path()), std::ios::binary);
      std::ostringstream committed;
      committed << in.rdbuf();
      EXPECT_EQ(committed.str(), Compose(entry.path())) << OutputPath(entry.path()) << " is out of date: run svgcompose";
    }
  }
}

}  // namespace
}  // namespace hl::svgcompose
