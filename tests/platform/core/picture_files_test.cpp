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

// Writes small picture files into the test world's assets folder, loads them through a
// PictureLibrary and compares the error text. Most faults sit in one table of file contents and
// expected errors, which a single test walks through. The tests after it cover what must load,
// paths that leave the folder, and a pipe standing where a file should be.
class PictureFiles : public ::testing::Test {
protected:
    // The composed pictures name this file as their base, so it must exist before any of them is
    // loaded. Its width of 200 is checked again below.
    void SetUp() override { t.MakePicture("pics/base.svg", 200, 100); }
    void Write(const std::string& path, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before anything reads it. Opening it empties an older file of the same name, and
        // binary mode keeps the bytes, and so the columns, as written.
        std::ofstream(t.AssetRoot() + "/" + path, std::ios::binary) << text;
    }
    /// The error of loading `path`, or "" when it loads.
    std::string ErrorOf(const std::string& path) {
        // A new library for each call, because a library gives the same picture for the same path
        // and the tests write c.yaml and t.svg again and again.
        PictureLibrary pictures(t.AssetRoot());
        // The roles must be set before loading, since a line's font is checked against these
        // names.
        pictures.SetFontRoles(Hearthlight().fonts.Names());
        std::string error;
        return pictures.Get(path, &error) ? "" : error;
    }
    TestWorld t;
};

struct Case {
    const char* file;
    const char* what;
    const char* text;
    const char* error;  // expected within the error
};

// A wrong key is reported where the key starts and a wrong value where the value starts: in "  -
// {text: Hi, font: fancy}" the key is at column 16 and its value at 22. Errors are searched for as
// part of the whole message, so a row may give only the place, as the YAML syntax one does. The
// SVG rows give a line at most, with no column.
const Case kFaults[] = {
    {"c.yaml", "unknown line key", "base: pics/base.svg\nlines:\n  - {text: Hi, colour: \"#ffffff\"}\n",
     "c.yaml:3:16: unknown key \"colour\" in a line"},
    {"c.yaml", "misspelt font key", "base: pics/base.svg\nlines:\n  - {text: Hi, fnt: festive}\n",
     "c.yaml:3:16: unknown key \"fnt\""},
    {"c.yaml", "unknown font role", "base: pics/base.svg\nlines:\n  - {text: Hi, font: fancy}\n",
     "c.yaml:3:22: font \"fancy\" must be one of plain, festive, symbol"},
    {"c.yaml", "unknown alignment", "base: pics/base.svg\nlines:\n  - {text: Hi, align: middle}\n",
     "c.yaml:3:23: align \"middle\" must be one of left, center, right"},
    {"c.yaml", "a word for a number", "base: pics/base.svg\nlines:\n  - {text: Hi, size: big}\n",
     "c.yaml:3:22: size must be a number"},
    {"c.yaml", "a list for text", "base: pics/base.svg\nlines:\n  - {text: [Hi]}\n", "c.yaml:3:12: text must be text"},
    {"c.yaml", "a named colour", "base: pics/base.svg\nlines:\n  - {text: Hi, color: red}\n",
     "c.yaml:3:23: color must be #rrggbb"},
    {"c.yaml", "NaN", "base: pics/base.svg\nlines:\n  - {text: Hi, x: .nan}\n", "c.yaml:3:19: x must be a number from"},
    {"c.yaml", "a huge size", "base: pics/base.svg\nlines:\n  - {text: Hi, size: 1e30}\n",
     "c.yaml:3:22: size must be a number from"},
    {"c.yaml", "unknown top key", "base: pics/base.svg\nline: []\n", "c.yaml:2:1: unknown key \"line\" in a composed picture"},
    {"c.yaml", "duplicate key", "base: pics/base.svg\nbase: pics/other.svg\n", "c.yaml:2:1: the key \"base\" is given twice"},
    {"c.yaml", "no base", "lines: []\n", "c.yaml:1:1: a composed picture is a map with a 'base'"},
    {"c.yaml", "base outside the assets", "base: ../outside.svg\n",
     "c.yaml:1:7: base path \"../outside.svg\" must stay inside"},
    {"c.yaml", "base is composed", "base: c.yaml\n", "c.yaml:1:7: base must be an SVG or PNG picture"},
    {"c.yaml", "lines not a list", "base: pics/base.svg\nlines: {text: Hi}\n", "c.yaml:2:8: lines must be a list"},
    {"c.yaml", "YAML syntax", "base: [pics/base.svg\n", "c.yaml:2:1:"},
    {"t.svg", "cut off before the root closes", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><g>",
     "t.svg:1: <g> is never closed"},
    {"t.svg", "cut off inside a tag", "<svg width=\"10\" height=\"10\">\n<rect width=\"1", "t.svg:2: the tag <rect> is cut off"},
    {"t.svg", "mismatched tags", "<svg width=\"10\" height=\"10\"><g></svg>", "t.svg:1: </svg> closes <g>"},
    {"t.svg", "not an SVG root", "<html></html>", "the root is <html>, not <svg>"},
    {"t.svg", "no markup", "hello", "no <svg> root"},
    {"t.svg", "a second root", "<svg width=\"10\" height=\"10\"/><svg/>", "a tag after the closed root"},
    {"t.svg", "a size the canvas cannot use", "<svg width=\"100000\" height=\"10\"/>", "is not between 0 and 2560 units"},
    {"t.svg", "a size that does not parse", "<svg width=\"..\" height=\"..\"/>", "cannot tell the size"},
    {"t.svg", "a zero size", "<svg width=\"0\" height=\"10\"/>", "is not between 0 and 2560 units"},
};

TEST_F(PictureFiles, EachFaultNamesItsPlace) {
    for (const auto& c : kFaults) {
        Write(c.file, c.text);
        auto error = ErrorOf(c.file);
        EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ", " << c.what << ": got \"" << error << "\"";
    }
}

TEST_F(PictureFiles, AWellFormedPictureLoads) {
    Write("c.yaml", "base: pics/base.svg\nlines:\n  - {text: Hi, font: symbol, size: 20, color: \"#102030\", x: 4, y: 5, "
                    "width: 90, align: right}\n");
    // ErrorOf returns only the error, so this test keeps a library of its own to look at the
    // loaded picture.
    PictureLibrary pictures(t.AssetRoot());
    pictures.SetFontRoles(Hearthlight().fonts.Names());
    PictureRef p = pictures.Get("c.yaml");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->lines.size(), 1u);
    EXPECT_EQ(p->lines[0].font, "symbol");
    EXPECT_EQ(p->lines[0].align, "right");
    // The picture's width comes from its base, not from the 90 given to the line of text.
    EXPECT_FLOAT_EQ(p->width, 200);

    // The tag-like word inside the comment must not count as an open element, nor the escaped < as
    // the start of a tag; otherwise this whole file would be refused as unclosed.
    Write("t.svg", "<?xml version=\"1.0\"?>\n<!-- a <comment> -->\n<svg width=\"10\" height=\"10\">"
                   "<rect width=\"10\" height=\"10\" fill=\"#000000\"/><text x=\"1\">a &lt; b</text></svg>\n");
    EXPECT_EQ(ErrorOf("t.svg"), "");
    // A megabyte-long root tag is read only as far as any size attribute can be.
    Write("t.svg", "<svg width=\"10\" height=\"10\" d=\"" + std::string(1000000, 'x') + "\"/>");
    EXPECT_EQ(ErrorOf("t.svg"), "");
}

TEST_F(PictureFiles, APathOutsideTheAssetsFolderIsRefused) {
    // One path climbs out of the folder and the other is absolute. The message is matched because
    // a file that is merely missing would fail to load too.
    for (const char* path : {"../outside.svg", "/etc/hostname.svg"})
        EXPECT_NE(ErrorOf(path).find("must stay inside the assets folder"), std::string::npos) << path;
}

TEST_F(PictureFiles, AFifoInPlaceOfAPictureIsRefusedAtOnce) {
    for (const char* name : {"pipe.svg", "pipe.yaml"}) {
        // Opening a pipe for reading normally waits for a writer, and none comes here, so a loader
        // that opened it before checking its type would hang the test. Mode 0600 lets the owner
        // read it, which keeps permissions from being the reason for the refusal. Both endings are
        // tried, as a composed picture and an SVG must each be refused.
        ASSERT_EQ(::mkfifo((t.AssetRoot() + "/" + name).c_str(), 0600), 0) << name;
        EXPECT_NE(ErrorOf(name).find("not a regular file"), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace hl::test
