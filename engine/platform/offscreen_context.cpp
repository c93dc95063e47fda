/*
 * Gives OpenGL a place to draw without a visible window, and sets the screen to its size.
 */
#include "engine/core/screen.h"
#include "engine/platform/sdl/gl_surface.h"
#include "engine/platform/window.h"

namespace engine {

class OffscreenContext::Backend {
public:
    explicit Backend(glm::ivec2 size) : _surface("", size, 0) {}

private:
    // Must stay declared before the surface, so that video starts first and is shut down last.
    sdl::Video _video{sdl::Video::Kind::Offscreen};
    sdl::GlSurface _surface;
};

OffscreenContext::OffscreenContext(glm::ivec2 size) : _backend(std::make_unique<Backend>(size))
{
    Screen::SetResolution(size);
}

OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::Finish()
{
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

}  // namespace engine
