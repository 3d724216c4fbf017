/*
 * Settles whether the window is drawn by OpenGL or in software. The automatic choice goes from
 * cheap to costly: no render node means software at once, otherwise a forked child starts GL and
 * sends its renderer name back through a pipe. No name, or the name of a CPU rasteriser, also
 * means software.
 */
#include "engine/backend/sdl/RendererChoice.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool HasRenderNode() {
    std::error_code error;
    // With the error code a missing directory gives an empty loop instead of an exception.
    // renderD128 matches, card0 does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// In a child: a hidden GL window, its GL_RENDERER written to fd. Never returns.
[[noreturn]] void ProbeGl(int fd) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        using GetString = const unsigned char* (*)(unsigned int);
        auto glGetString = context ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")) : nullptr;
        constexpr unsigned int GL_RENDERER = 0x1F01;
        if (const unsigned char* text = glGetString ? glGetString(GL_RENDERER) : nullptr) name = reinterpret_cast<const char*>(text);
    }
    // _exit skips the exit handlers and stdio buffers inherited from the parent. Without a name
    // nothing is written, and the parent just sees the pipe close.
    if (!name.empty() && write(fd, name.data(), name.size()) < 0) _exit(1);
    _exit(0);
}

// GL_RENDERER as a child process sees it; empty when it has no GL or does not answer in time.
std::string ChildGlRenderer() {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        ProbeGl(fds[1]);
    }
    // The parent's own write end must be closed, or read would never report the end of the pipe.
    close(fds[1]);
    std::string name;
    if (pid > 0) {
        pollfd wait{fds[0], POLLIN, 0};
        char buffer[256];
        // The three seconds start anew for each piece read; the child's exit ends the loop with a
        // read of 0.
        while (poll(&wait, 1, 3000) > 0) {
            ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) break;
            name.append(buffer, static_cast<std::size_t>(got));
        }
        kill(pid, SIGKILL);  // a probe that hangs must not hold the game up; harmless once it has ended
        // Collects the ended child, so no zombie stays behind.
        waitpid(pid, nullptr, 0);
    }
    close(fds[0]);
    return name;
}

}  // namespace

std::optional<RendererChoice> ParseRendererChoice(std::string_view name) {
    if (name == "auto") return RendererChoice::Auto;
    if (name == "software") return RendererChoice::Software;
    if (name == "opengl") return RendererChoice::OpenGL;
    return std::nullopt;
}

bool IsCpuRasterizer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

RendererChoice ResolveAutoRenderer() {
    if (!HasRenderNode()) {
        Log::Info("Window: no GPU render node, drawing with the software renderer");
        return RendererChoice::Software;
    }
    std::string gl = ChildGlRenderer();
    if (gl.empty() || IsCpuRasterizer(gl)) {
        Log::Info("Window: GL is " + (gl.empty() ? std::string("not available") : gl) + ", drawing with the software renderer");
        return RendererChoice::Software;
    }
    return RendererChoice::OpenGL;
}

}  // namespace engine
