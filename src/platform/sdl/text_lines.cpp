/*
 * Splits a picture's text lines into pieces and gives each a surface and a rectangle in picture
 * pixels. DrawTextLine scales the units first. It then has TextCache wrap the text as one surface
 * or, when both pitch and wrap width are positive, breaks it with WrapText and draws a surface per
 * piece. Measuring and drawing use the same role and pixel size, so the breaks fit what is drawn.
 */
#include "platform/sdl/text_lines.h"

#include <cmath>
#include <sstream>

namespace hl::sdl {
namespace {

int WidthOf(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// Greedy fill. Reading with >> reduces each run of whitespace to one space, and an empty paragraph
// still pushes one empty line.
void WrapParagraph(TTF_Font* font, const std::string& paragraph, int width, std::vector<std::string>& out) {
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
        std::string longer = line.empty() ? word : line + " " + word;
        // Without the empty check, an overlong first word would push a blank line ahead of itself.
        if (!line.empty() && WidthOf(font, longer) > width) {
            out.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    out.push_back(line);
}

int AlignedX(const PictureTextLine& line, int x, int wrap, int w) {
    // With x 10, wrap 200 and w 60, center gives 80 and right gives 150.
    if (wrap > 0 && line.align == "center") return x + (wrap - w) / 2;
    if (wrap > 0 && line.align == "right") return x + wrap - w;
    return x;
}

}  // namespace

std::vector<std::string> WrapText(TTF_Font* font, const std::string& text, int widthPixels) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string p; std::getline(paragraphs, p);) WrapParagraph(font, p, widthPixels, lines);
    return lines;
}

std::vector<DrawnText> DrawTextLine(TextCache& text, const PictureTextLine& line, float sx, float sy) {
    int px = static_cast<int>(std::lround(line.size * sy));
    int wrap = static_cast<int>(std::lround(line.width * sx));
    int x = static_cast<int>(std::lround(line.x * sx));
    std::vector<DrawnText> drawn;
    if (line.pitch <= 0 || wrap <= 0) {
        if (SDL_Surface* s = text.RenderSurface(line.text, line.font, px, wrap, line.align))
            drawn.push_back({s, {AlignedX(line, x, wrap, s->w), static_cast<int>(std::lround(line.y * sy)), s->w, s->h}});
        return drawn;
    }
    TTF_Font* font = text.Font(line.font, px);
    if (!font) return drawn;
    std::vector<std::string> pieces = WrapText(font, line.text, wrap);
    for (size_t k = 0; k < pieces.size(); ++k) {
        SDL_Surface* s = text.RenderSurface(pieces[k], line.font, px, 0, line.align);
        if (!s) continue;  // an empty line: a paragraph break keeps its place
        // Rounding the whole product keeps errors from adding up: y 10, pitch 15 and sy 1.5 give
        // baselines 15, 38 and 60, where adding a rounded pitch of 23 would reach 61.
        int baseline = static_cast<int>(std::lround((line.y + line.pitch * static_cast<float>(k)) * sy));
        drawn.push_back({s, {AlignedX(line, x, wrap, s->w), baseline - TTF_FontAscent(font), s->w, s->h}});
    }
    return drawn;
}

void FreeDrawn(std::vector<DrawnText>& drawn) {
    for (DrawnText& d : drawn) SDL_FreeSurface(d.surface);
    drawn.clear();
}

}  // namespace hl::sdl
