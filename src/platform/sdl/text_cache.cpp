/*
 * Turns strings into textures through two caches: Get looks up the finished texture and, on a
 * miss, has RenderSurface draw it with a font from Font. Both caches also keep failures, as null,
 * so a text that cannot be drawn is not tried again each frame. Get stamps entries with the
 * caller's frame number and EndFrame drops old ones by it, so both need the same rising count.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>

namespace hl::sdl {
namespace {

constexpr uint64_t kUnusedFrames = 300;

int WrappedAlign(const std::string& align) {
    if (align == "center") return TTF_WRAPPED_ALIGN_CENTER;
    if (align == "right") return TTF_WRAPPED_ALIGN_RIGHT;
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontTable fonts) : renderer_(renderer), fonts_(std::move(fonts)) {}

TextCache::~TextCache() {
    for (auto& [key, e] : textures_) SDL_DestroyTexture(e.drawn.texture);
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

// Fonts stay open until the destructor; EndFrame drops textures only.
TTF_Font* TextCache::Font(const std::string& role, int pixelSize) {
    auto key = std::make_pair(role, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const std::string& file = fonts_.File(role);
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) SDL_Log("TEXT: cannot open a font for \"%s\" at %d px: %s", role.c_str(), pixelSize, TTF_GetError());
    open_[key] = font;  // a failure is remembered, so it is reported once
    return font;
}

SDL_Surface* TextCache::RenderSurface(const std::string& text, const std::string& role, int pixelSize,
                                      int wrapPixels, const std::string& align) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    TTF_Font* font = Font(role, std::min(pixelSize, 2000));
    if (!font) return nullptr;
    // The alignment is state of the shared font, so it is set before every rendering.
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    SDL_Color white{255, 255, 255, 255};
    // Wrapping at 0 still breaks at newlines only.
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(std::max(wrapPixels, 0)));
}

TextTexture TextCache::Get(const std::string& text, const std::string& role, int pixelSize, int wrapPixels,
                           const std::string& align, uint64_t frame) {
    Key key{text, role, pixelSize, wrapPixels, align};
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        Entry e;
        if (SDL_Surface* s = RenderSurface(text, role, pixelSize, wrapPixels, align)) {
            e.drawn = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
            SDL_FreeSurface(s);
        }
        // Stored even when rendering failed; the null texture then expires like the others.
        it = textures_.emplace(key, e).first;
    }
    it->second.lastFrame = frame;
    return it->second.drawn;
}

void TextCache::EndFrame(uint64_t frame) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Adding to the stamp avoids unsigned wrap-around from subtracting. An entry last used in
        // frame 100 survives frame 400 and goes in 401.
        if (frame > it->second.lastFrame + kUnusedFrames) {
            SDL_DestroyTexture(it->second.drawn.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace hl::sdl
