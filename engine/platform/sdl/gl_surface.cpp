#include "engine/platform/sdl/gl_surface.h"

#include <stdexcept>
#include <string_view>

#include "engine/platform/heap.h"

#ifdef __SANITIZE_ADDRESS__
// The GL driver keeps tables for as long as it is loaded. Were it unloaded, the leak checker would report them.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
#endif

namespace engine::sdl {
namespace {

/// Without a display SDL settles for a driver that shows nothing, which is right only if it was asked for.
bool FellBackToNothing()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr;
}

}  // namespace

Video::Video(Kind kind)
{
    KeepHeapWarm();
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        // There can be no Wayland, and looking for it would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    }
    // On a desktop SDL turns SIGINT and SIGTERM into a request to quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Kind::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || FellBackToNothing()) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on");
    }
}

Video::~Video()
{
    SDL_Quit();
}

GlSurface::GlSurface(const std::string& title, glm::ivec2 size, Uint32 flags)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    _context.reset(_window ? SDL_GL_CreateContext(_window.get()) : nullptr);
    if (!_context) {
        throw std::runtime_error(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    }
}

}  // namespace engine::sdl
