#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine::gl {

/// Hands a software rasteriser its work in portions. Left alone it would set up all of a frame's triangles, at some
/// hundred bytes each, before its threads drew the first. On graphics hardware this does nothing.
class Pacer {
public:
    Pacer();
    ~Pacer();
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;

    /// Call it after each draw call.
    void Count(std::size_t triangles);

private:
    bool _isNeeded = false;
    std::size_t _waiting = 0;
    GLsync _lastPortion = nullptr;
};

}  // namespace engine::gl
