#pragma once
// Text drawn with SDL2_ttf at its real pixel size, so it stays sharp on any screen. Fonts
// are opened once per role and pixel size; rendered strings are kept as white textures
// (tinted when drawn) and dropped after a while unused.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/font_table.h"

namespace hl::sdl {

struct TextTexture {
    SDL_Texture* texture = nullptr;  ///< nullptr when the text could not be drawn
    int width = 0, height = 0;
};

class TextCache {
public:
    TextCache(SDL_Renderer* renderer, FontTable fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// White text at `pixelSize`, wrapped at `wrapPixels` when above 0 (also at line
    /// breaks), lines aligned "left", "center" or "right".
    SDL_Surface* RenderSurface(const std::string& text, const std::string& role, int pixelSize, int wrapPixels,
                               const std::string& align);
    /// The same as a texture, cached by string, role, size, wrap and alignment.
    TextTexture Get(const std::string& text, const std::string& role, int pixelSize, int wrapPixels,
                    const std::string& align, uint64_t frame);
    /// Drops textures not drawn for a few seconds of frames.
    void EndFrame(uint64_t frame);
    size_t Entries() const { return textures_.size(); }
    /// The font of `role` at `pixelSize`, opened once; nullptr (reported once) when it cannot open.
    TTF_Font* Font(const std::string& role, int pixelSize);

private:
    using Key = std::tuple<std::string, std::string, int, int, std::string>;
    struct Entry {
        TextTexture drawn;
        uint64_t lastFrame = 0;
    };
    SDL_Renderer* renderer_;
    FontTable fonts_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::map<Key, Entry> textures_;
};

}  // namespace hl::sdl
