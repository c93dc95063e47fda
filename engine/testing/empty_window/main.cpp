// The floor that scripts/bench measures the game against: SDL and GL with nothing to draw.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

#include "engine/testing/process_costs.h"

int main()
{
    // SDL_Init picks the video driver, so the hint has to come before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    // These apply to windows and contexts made later, so they must be set before the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
        std::fprintf(stderr, "empty-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // Waits until the GL commands are carried out, so that the time printed below covers the frame
    // itself and not just its queuing.
    glFinish();
    std::printf("{\"first_frame_ms\":%.0f,\"peak_mb\":%.1f}\n", engine::MillisecondsSinceLaunch(),
                engine::PeakMegabytes());
    SDL_Quit();
}
