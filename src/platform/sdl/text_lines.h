#pragma once
// The text lines of a composed picture, drawn: each line's wrapped pieces as white
// surfaces and where they go on the picture. The picture cache blits them; the
// walkthrough's layout test measures them, so what it checks is what the player sees.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "platform/core/picture.h"
#include "platform/sdl/text_cache.h"

namespace hl::sdl {

/// One drawn piece of a text line: a white surface (owned) and its place on the picture.
struct DrawnText {
    SDL_Surface* surface = nullptr;
    SDL_Rect at{};  ///< in the picture's pixels, y down
};

/// `text` broken where `font` would run past `widthPixels`: at each line break, and
/// between words. A word wider than the width stands alone on its line (and overflows).
std::vector<std::string> WrapText(TTF_Font* font, const std::string& text, int widthPixels);

/// `line` drawn on a picture of `sx` by `sy` pixels a unit. A line with a pitch gives one
/// piece a wrapped line, each baseline a pitch below the last; one without gives one
/// piece, wrapped by the font. Empty when the text is empty or its font cannot open.
/// The caller frees the surfaces (FreeDrawn).
std::vector<DrawnText> DrawTextLine(TextCache& text, const PictureTextLine& line, float sx, float sy);
void FreeDrawn(std::vector<DrawnText>& drawn);

}  // namespace hl::sdl
