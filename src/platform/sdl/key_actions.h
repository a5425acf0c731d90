#pragma once
// What a key does in the game: Escape, Backspace and the Android back key are the back
// key (platform/core/back_key.h: they close the topmost open thing, else go back); Tab,
// Shift+Tab and the arrows move the keyboard focus, Enter and Space tap the focused
// control (platform/play/key_play.h); 1 to 9 and 0 are the game's number keys; R is the
// tap reveal; F11 the full screen.
#include <SDL.h>

namespace hl::sdl {

enum class KeyAction { None, Back, Next, Previous, Press, Number, Reveal, ToggleFullscreen };

struct KeyPress {
    KeyAction action = KeyAction::None;
    int number = 0;  ///< with KeyAction::Number: 1 to 9, or 0
};

inline KeyPress ActionForKey(SDL_Scancode key, Uint16 mods = KMOD_NONE) {
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9) return {KeyAction::Number, key - SDL_SCANCODE_1 + 1};
    switch (key) {
        case SDL_SCANCODE_0: return {KeyAction::Number, 0};
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK: return {KeyAction::Back};
        case SDL_SCANCODE_TAB: return {(mods & KMOD_SHIFT) ? KeyAction::Previous : KeyAction::Next};
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_DOWN: return {KeyAction::Next};
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_UP: return {KeyAction::Previous};
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_SPACE: return {KeyAction::Press};
        case SDL_SCANCODE_R: return {KeyAction::Reveal};
        case SDL_SCANCODE_F11: return {KeyAction::ToggleFullscreen};
        default: return {};
    }
}

}  // namespace hl::sdl
