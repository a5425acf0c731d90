/*
 * Fills pages with whole steps by measured line count, then writes each page as YAML text.
 * LayOutPages wraps titles and steps through LinesOf and charges the lines against the rulings a
 * PageStyle offers. The title line count it stores in each Page is what PageFile later uses to
 * place the steps below the title, so both must be given the same style.
 */
#include "walkthrough/page_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sdl/text_lines.h"

namespace walkthrough {

const PageStyle kPageStyles[2] = {
    {"pictures/walkthrough", "pictures/frame/walkthrough_page.svg", 26, 550, 30, 28, 40, 70, 470},
    {"pictures/walkthrough/large", "pictures/frame/walkthrough_page_large.svg", 35, 556, 40, 38, 54, 70, 470},
};

namespace {

// The most lines `text` wraps to at any checked scale: hinting rounds widths per size.
int LinesOf(hl::sdl::TextCache& text, const std::string& role, float size, float width, const std::string& words) {
    // The larger count wins, so a step fits at each scale: width 545 is wrapped at 409 and at 818
    // pixels.
    size_t most = 0;
    for (float scale : kScales) {
        TTF_Font* font = text.Font(role, static_cast<int>(std::lround(size * scale)));
        // More lines than a page has rulings, so without a font each step opens its own page.
        if (!font) return 1000;
        most = std::max(most, hl::sdl::WrapText(font, words, static_cast<int>(std::lround(width * scale))).size());
    }
    return static_cast<int>(most);
}

// Counts both ends and drops a partial pitch: (470 - 70) / 40 + 1 gives 11, and with pitch 54 it
// gives 8.
int Rulings(const PageStyle& s) { return static_cast<int>((s.lastBaseline - s.firstRuling) / s.pitch) + 1; }

// YAML's double-quoted form of `text`.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // A raw line break inside double quotes would be folded to a space by YAML, joining two
        // steps.
        if (c == '\n') out += "\\n";
        else out += c;
    }
    return out + "\"";
}

std::string Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

}  // namespace

std::vector<Page> LayOutPages(hl::sdl::TextCache& text, const PageStyle& style, const std::vector<Step>& steps) {
    std::vector<Page> pages;
    int free = 0;
    for (const Step& step : steps) {
        int lines = LinesOf(text, "plain", style.stepSize, kStepWidth, step.text);
        // The empty test must come first, as back() needs a page. A step too long for a fresh page
        // still goes on it, leaving `free` negative, so the next step starts another.
        if (pages.empty() || pages.back().title != step.title || lines > free) {
            int titleLines = LinesOf(text, "festive", style.titleSize, kTitleWidth, step.title);
            pages.push_back({step.title, titleLines, {}});
            free = Rulings(style) - titleLines;
        }
        pages.back().steps.push_back(step.text);
        free -= lines;
    }
    return pages;
}

std::string PageFile(const PageStyle& s, const Page& page, int number, int count) {
    std::string steps;
    for (const std::string& step : page.steps) steps += (steps.empty() ? "" : "\n") + step;
    std::string out = "# Walkthrough page " + std::to_string(number) + " of " + std::to_string(count) + ": " +
                      page.title + ". Made by tools/walkthrough from the pages' steps.\n";
    // ReadSteps relies on this order of three entries: header, title, steps.
    out += "base: " + std::string(s.base) + "\nlines:\n";
    out += "  - {text: " + Quoted("Page " + std::to_string(number) + " of " + std::to_string(count)) +
           ", font: festive, size: " + Number(s.headerSize) + ", color: \"#8e1b22\", x: " + Number(kTextLeft) +
           ", y: " + Number(s.headerBaseline) + ", width: " + Number(kTitleWidth) + ", pitch: " + Number(s.pitch) +
           ", align: center}\n";
    out += "  - {text: " + Quoted(page.title) + ", font: festive, size: " + Number(s.titleSize) +
           ", color: \"#3b2a1d\", x: " + Number(kTextLeft) + ", y: " + Number(s.firstRuling) +
           ", width: " + Number(kTitleWidth) + ", pitch: " + Number(s.pitch) + ", align: center}\n";
    // A two-line title at pitch 40 puts the first step at 70 + 80 = 150.
    float stepsAt = s.firstRuling + s.pitch * static_cast<float>(page.titleLines);
    out += "  - {text: " + Quoted(steps) + ", font: plain, size: " + Number(s.stepSize) +
           ", color: \"#3b2a1d\", x: " + Number(kTextLeft) + ", y: " + Number(stepsAt) + ", width: " +
           Number(kStepWidth) + ", pitch: " + Number(s.pitch) + ", align: left}\n";
    return out;
}

}  // namespace walkthrough
