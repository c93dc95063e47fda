#pragma once

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// Makes the smaller copies of a texture by drawing each from the one above it, with the same filter that the driver
/// uses when asked to generate them. The software rasteriser prepares its own way, its blitter, on first use, which
/// takes it about twice as long as preparing this draw.
class MipLevels {
public:
    MipLevels();
    ~MipLevels();
    MipLevels(const MipLevels&) = delete;
    MipLevels& operator=(const MipLevels&) = delete;

    /// Fills levels 1 and up of the texture, which is bound to the first unit, from its level 0. The GL state that it
    /// changes is put back.
    void Make(GLuint texture, glm::ivec2 size, int levels);
    /// The program that it draws with, which shows a picture as it is; it stays its own.
    GLuint Program() const { return _program; }

private:
    GLuint _program = 0;
    Framebuffer _framebuffer;
    VertexArray _noVertices;
};

}  // namespace engine::gl
