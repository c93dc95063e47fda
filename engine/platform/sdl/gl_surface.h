#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/math.h"

/// The part of the platform that speaks SDL.
namespace engine::sdl {

/// SDL's video system, for as long as this lives.
class Video {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws std::runtime_error when there is no display for a desktop.
    explicit Video(Kind kind);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// A window with a current OpenGL ES 3 context.
class GlSurface {
public:
    /// Throws std::runtime_error when either cannot be had.
    GlSurface(const std::string& title, glm::ivec2 size, Uint32 flags);

    SDL_Window* Handle() const { return _window.get(); }

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine::sdl
