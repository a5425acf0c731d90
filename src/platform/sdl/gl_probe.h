#pragma once
// Whether the system's OpenGL runs on the CPU (Mesa's llvmpipe, softpipe or swrast, as
// under a virtual X server): SDL would pick it, and it is slower and far heavier than
// SDL's own software renderer. Asking means making a GL context, and a GL stack once
// loaded stays in memory (70 MB of it for llvmpipe), so a child process asks: started at
// the top of main, before SDL, it runs alongside the program's own start.
#include <optional>
#include <string>

namespace hl::sdl {

/// Whether a GL_RENDERER string names a GL that runs on the CPU (any case).
bool IsSoftwareGlName(const std::string& glRenderer);

/// Forks the child that asks; call once, before SDL_Init and before any thread starts.
void StartGlProbe();

/// The child's answer: true for a GL on the CPU, false for any other renderer, nullopt
/// when no probe was started or it gave no answer in time (then SDL's choice stands).
std::optional<bool> TakeGlProbe();

}  // namespace hl::sdl
