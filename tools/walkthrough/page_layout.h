#pragma once
// How the walkthrough's pages are laid out: the two sets (normal and large text), each a
// row of kPageStyles, and the routine that fills pages with whole steps, measured with
// the game's fonts at every scale the pages are checked at.
#include <string>
#include <vector>

#include "platform/sdl/text_cache.h"

namespace walkthrough {

/// One set of pages: where its files go and how their lines are laid, in page units
/// (700 x 600, y down). Baselines sit on the base picture's ruling: `firstRuling`, then
/// one every `pitch`.
struct PageStyle {
    const char* folder;      ///< under the assets, e.g. "pictures/walkthrough"
    const char* base;        ///< the ruled page picture
    float headerSize;        ///< "Page N of M", festive, at the foot between the page controls
    float headerBaseline;    ///< the header's ruling
    float titleSize;         ///< the title, festive, on the first ruling(s)
    float stepSize;          ///< the steps, plain
    float pitch;             ///< the ruling's pitch
    float firstRuling;       ///< the first ruling's y
    float lastBaseline;      ///< no text baseline below this (the page controls lie under it)
};

/// The normal set, then the large-text set (1.35 times the normal text on a 1.35 times pitch).
extern const PageStyle kPageStyles[2];

/// The title and the page number stand inside x 110..580 (the close control lies right of
/// the title, the page controls either side of the number), the steps inside 110..655.
inline constexpr float kTextLeft = 110, kTitleWidth = 470, kStepWidth = 545;
/// The pixel scales the pages are checked at: a 540 x 960 and a 1080 x 1920 window.
inline constexpr float kScales[] = {0.75f, 1.5f};

/// One step and the title of the page it stood on.
struct Step {
    std::string text;   ///< "12. Tap present 1: tag 1, a star."
    std::string title;
};

/// A page: its title and its steps.
struct Page {
    std::string title;
    int titleLines = 1;  ///< the rulings the title takes
    std::vector<std::string> steps;
};

/// Fills pages with whole steps in order; a new title starts a new page.
std::vector<Page> LayOutPages(hl::sdl::TextCache& text, const PageStyle& style, const std::vector<Step>& steps);

/// The composed picture of page `number` of `count`, as YAML.
std::string PageFile(const PageStyle& style, const Page& page, int number, int count);

}  // namespace walkthrough
