#pragma once
// What a key does in the game: Escape and the Android back key tap the scene's back
// control (through the hit test, so a cover blocks them as it blocks a finger).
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
