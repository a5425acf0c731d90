// Picture files: a composed picture is read as strictly as a scene file (each fault with
// its file:line:column), and an SVG or PNG must be whole, a regular file inside the assets
// folder and of a size the canvas can use.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "game/game_module.h"
#include "platform/core/picture.h"
#include "support/test_world.h"

namespace hl::test {
namespace {

class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override { t.MakePicture("pics/base.svg", 200, 100); }
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(t.AssetRoot() + "/" + path, std::ios::binary) << text;
    }
    /// The error of loading `path`, or "" when it loads.
    std::string ErrorOf(const std::string& path) {
        PictureLibrary pictures(t.AssetRoot());
        pictures.SetFontRoles(Hearthlight().fonts.Names());
        std::string error;
        return pictures.Get(path, &error) ? "" : error;
    }
    TestWorld t;
};

struct Case {
    const char* what;
    const char* text;
    const char* error;  // expected within the error
};

TEST_F(PictureFiles, EachFaultOfAComposedPictureNamesItsPlace) {
    const Case cases[] = {
        {"unknown line key", "base: pics/base.svg\nlines:\n  - {text: Hi, colour: \"#ffffff\"}\n",
         "c.yaml:3:16: unknown key \"colour\" in a line"},
        {"misspelt font key", "base: pics/base.svg\nlines:\n  - {text: Hi, fnt: festive}\n", "c.yaml:3:16: unknown key \"fnt\""},
        {"unknown font role", "base: pics/base.svg\nlines:\n  - {text: Hi, font: fancy}\n",
         "c.yaml:3:22: font \"fancy\" must be one of plain, festive, symbol"},
        {"unknown alignment", "base: pics/base.svg\nlines:\n  - {text: Hi, align: middle}\n",
         "c.yaml:3:23: align \"middle\" must be one of left, center, right"},
        {"a word for a number", "base: pics/base.svg\nlines:\n  - {text: Hi, size: big}\n", "c.yaml:3:22: size must be a number"},
        {"a list for text", "base: pics/base.svg\nlines:\n  - {text: [Hi]}\n", "c.yaml:3:12: text must be text"},
        {"a named colour", "base: pics/base.svg\nlines:\n  - {text: Hi, color: red}\n", "c.yaml:3:23: color must be #rrggbb"},
        {"NaN", "base: pics/base.svg\nlines:\n  - {text: Hi, x: .nan}\n", "c.yaml:3:19: x must be a number from"},
        {"a huge size", "base: pics/base.svg\nlines:\n  - {text: Hi, size: 1e30}\n", "c.yaml:3:22: size must be a number from"},
        {"unknown top key", "base: pics/base.svg\nline: []\n", "c.yaml:2:1: unknown key \"line\" in a composed picture"},
        {"duplicate key", "base: pics/base.svg\nbase: pics/other.svg\n", "c.yaml:2:1: the key \"base\" is given twice"},
        {"no base", "lines: []\n", "c.yaml:1:1: a composed picture is a map with a 'base'"},
        {"base outside the assets", "base: ../outside.svg\n", "c.yaml:1:7: base path \"../outside.svg\" must stay inside"},
        {"base is composed", "base: c.yaml\n", "c.yaml:1:7: base must be an SVG or PNG picture"},
        {"lines not a list", "base: pics/base.svg\nlines: {text: Hi}\n", "c.yaml:2:8: lines must be a list"},
        {"YAML syntax", "base: [pics/base.svg\n", "c.yaml:2:1:"},
    };
    for (const auto& c : cases) {
        Write("c.yaml", c.text);
        auto error = ErrorOf("c.yaml");
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": got \"" << error << "\"";
    }
    Write("c.yaml", "base: pics/base.svg\nlines:\n  - {text: Hi, font: symbol, size: 20, color: \"#102030\", x: 4, y: 5, "
                    "width: 90, align: right}\n");
    PictureLibrary pictures(t.AssetRoot());
    pictures.SetFontRoles(Hearthlight().fonts.Names());
    PictureRef p = pictures.Get("c.yaml");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->lines.size(), 1u);
    EXPECT_EQ(p->lines[0].font, "symbol");
    EXPECT_EQ(p->lines[0].align, "right");
    EXPECT_FLOAT_EQ(p->width, 200);
}

TEST_F(PictureFiles, APictureMustBeWholeInsideAndOfAUsableSize) {
    const char* kTail = "<rect width=\"10\" height=\"10\" fill=\"#000000\"/>";
    const Case cases[] = {
        {"cut off before the root closes", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><g>",
         "t.svg:1: <g> is never closed"},
        {"cut off inside a tag", "<svg width=\"10\" height=\"10\">\n<rect width=\"1", "t.svg:2: the tag <rect> is cut off"},
        {"mismatched tags", "<svg width=\"10\" height=\"10\"><g></svg>", "t.svg:1: </svg> closes <g>"},
        {"not an SVG root", "<html></html>", "the root is <html>, not <svg>"},
        {"no markup", "hello", "no <svg> root"},
        {"a second root", "<svg width=\"10\" height=\"10\"/><svg/>", "a tag after the closed root"},
        {"a size the canvas cannot use", "<svg width=\"100000\" height=\"10\"/>", "is not between 0 and 2560 units"},
        {"a size that does not parse", "<svg width=\"..\" height=\"..\"/>", "cannot tell the size"},
        {"a zero size", "<svg width=\"0\" height=\"10\"/>", "is not between 0 and 2560 units"},
    };
    for (const auto& c : cases) {
        Write("t.svg", c.text);
        auto error = ErrorOf("t.svg");
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": got \"" << error << "\"";
    }
    Write("t.svg", std::string("<?xml version=\"1.0\"?>\n<!-- a <comment> -->\n<svg width=\"10\" height=\"10\">") + kTail +
                       "<text x=\"1\">a &lt; b</text></svg>\n");
    EXPECT_EQ(ErrorOf("t.svg"), "");

    // A megabyte-long root tag is read only as far as any size attribute can be.
    Write("t.svg", "<svg width=\"10\" height=\"10\" d=\"" + std::string(1000000, 'x') + "\"/>");
    EXPECT_EQ(ErrorOf("t.svg"), "");

    EXPECT_NE(ErrorOf("../outside.svg").find("must stay inside the assets folder"), std::string::npos);
    EXPECT_NE(ErrorOf("/etc/hostname.svg").find("must stay inside the assets folder"), std::string::npos);
}

TEST_F(PictureFiles, AFifoInPlaceOfAPictureIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo((t.AssetRoot() + "/pipe.svg").c_str(), 0600), 0);
    EXPECT_NE(ErrorOf("pipe.svg").find("not a regular file"), std::string::npos);
    ASSERT_EQ(::mkfifo((t.AssetRoot() + "/pipe.yaml").c_str(), 0600), 0);
    EXPECT_NE(ErrorOf("pipe.yaml").find("not a regular file"), std::string::npos);
}

}  // namespace
}  // namespace hl::test
