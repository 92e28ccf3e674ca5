// Opens a window as the game does, with OpenGL ES 3.1, and shows one cleared frame: the least that any game on this
// desktop takes, to set the game's own start and memory against.
//
// Prints "ready" and its peak resident memory in kilobytes once the frame is shown, then waits for its input to end.

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

long PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Opens a window as Velotrix does and shows one cleared frame, then waits for its input to end.");
    parser.set_version_flag("--version", "velotrix-bare-window " VELOTRIX_VERSION);
    CLI11_PARSE(parser, argc, argv);

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "velotrix-bare-window: there is no display to open the window on: " << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_Window* window = SDL_CreateWindow("Velotrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::cerr << "velotrix-bare-window: cannot open the window: " << SDL_GetError() << '\n';
        return EXIT_FAILURE;
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    std::cout << "ready " << PeakResidentKilobytes() << std::endl;

    for (std::string line; std::getline(std::cin, line);) {
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
