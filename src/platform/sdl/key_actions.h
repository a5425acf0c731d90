#pragma once
// What a key does in the game: Escape and the Android back key are the back key
// (platform/core/back_key.h: they close the topmost open thing, else go back).
#include <SDL.h>

namespace hl::sdl {

enum class KeyAction { None, Back, ToggleFullscreen };

inline KeyAction ActionForKey(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return KeyAction::Back;
        case SDL_SCANCODE_F11:
            return KeyAction::ToggleFullscreen;
        default:
            return KeyAction::None;
    }
}

}  // namespace hl::sdl
