#include "platform/sdl/gl_probe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace hl::sdl {
namespace {

constexpr int kAnswerMilliseconds = 5000;
constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER

pid_t probe = -1;
int answer = -1;  // the read end of the child's pipe

// In the child: the name of the GL a window would get, or nothing without one (then SDL
// itself falls back to its software renderer). A bare context, no renderer: SDL's GL
// renderer would compile its shaders first, and on a CPU GL that is most of the cost.
std::string AskSdl() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return "";
    SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_GLContext context = w ? SDL_GL_CreateContext(w) : nullptr;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
    const unsigned char* gl = getString ? getString(kGlRenderer) : nullptr;
    return gl ? reinterpret_cast<const char*>(gl) : "";
}

}  // namespace

bool IsSoftwareGlName(const std::string& glRenderer) {
    std::string lower = glRenderer;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

void StartGlProbe() {
    int fds[2];
    if (probe >= 0 || pipe(fds) != 0) return;
    pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return;
    }
    if (pid == 0) {
        close(fds[0]);
        // Drivers complain about what they cannot use; the program itself says nothing of it.
        int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        std::string said = AskSdl() + "\n";
        ssize_t ignored = write(fds[1], said.data(), said.size());
        (void)ignored;
        _exit(0);  // no atexit handlers or SDL shutdown: the window goes with the process
    }
    close(fds[1]);
    probe = pid;
    answer = fds[0];
}

std::optional<bool> TakeGlProbe() {
    if (probe < 0) return std::nullopt;
    std::string said;
    pollfd p{answer, POLLIN, 0};
    char buffer[256];
    while (said.find('\n') == std::string::npos && poll(&p, 1, kAnswerMilliseconds) > 0) {
        ssize_t n = read(answer, buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<size_t>(n));
    }
    close(answer);
    kill(probe, SIGKILL);  // gone already, unless it hangs in the driver
    waitpid(probe, nullptr, 0);
    probe = -1;
    answer = -1;
    if (said.find('\n') == std::string::npos) return std::nullopt;
    return IsSoftwareGlName(said);
}

}  // namespace hl::sdl
