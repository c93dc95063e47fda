#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

/// The part of the renderer that speaks OpenGL.
namespace engine::gl {

/// Owns one GL object of a kind that is made and deleted by a pair of functions like glGenBuffers.
template <auto Generate, auto Delete>
class Owned {
public:
    Owned() { Generate(1, &_name); }
    Owned(Owned&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Owned& operator=(Owned&& other) noexcept
    {
        std::swap(_name, other._name);
        return *this;
    }
    ~Owned() { Delete(1, &_name); }

    GLuint Name() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Owned<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Owned<glGenTextures, glDeleteTextures>;
using VertexArray = Owned<glGenVertexArrays, glDeleteVertexArrays>;

/// The levels of a texture of this size that halve it down to a single texel.
int FullLevels(glm::ivec2 size);

/// A smoothly filtered texture with nothing in it yet. It is left bound.
TextureObject MakeTexture(glm::ivec2 size, GLenum format = GL_RGBA8, int levels = 1, GLint wrap = GL_CLAMP_TO_EDGE);

/// Reads back an area of a texture's finest level, the bottom row first, as it was put there.
Bitmap ReadTexels(GLuint texture, glm::ivec2 low, glm::ivec2 size);

void SetEnabled(GLenum capability, bool enabled);

/// Vertices, and perhaps indices, that are replaced for every pass.
class VertexStream {
public:
    /// One field of a vertex: floats, or bytes that stand for 0 to 1.
    struct Attribute {
        int Count = 0;
        GLenum Type = GL_FLOAT;
        std::size_t Offset = 0;
    };

    /// The attributes get the locations 0, 1, 2 and so on.
    VertexStream(std::size_t stride, std::initializer_list<Attribute> attributes);

    void Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices = {});
    void Bind() const { glBindVertexArray(_array.Name()); }

private:
    VertexArray _array;
    Buffer _vertices;
    Buffer _indices;
};

}  // namespace engine::gl
