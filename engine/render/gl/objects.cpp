#include "engine/render/gl/objects.h"

namespace engine::gl {
namespace {

/// Asking for the same size each time lets the driver reuse its memory, and never makes it wait for the last pass.
void Replace(GLenum buffer, std::span<const std::byte> bytes, std::size_t& capacity)
{
    if (bytes.empty()) {
        return;
    }
    if (bytes.size() > capacity) {
        capacity = bytes.size() + bytes.size() / 4;
    }
    glBufferData(buffer, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    glBufferSubData(buffer, 0, std::ssize(bytes), bytes.data());
}

}  // namespace

TextureObject MakeTexture(glm::ivec2 size, GLenum format, int levels, GLint wrap)
{
    TextureObject texture;
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

void SetEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

VertexStream::VertexStream(std::size_t stride, std::initializer_list<Attribute> attributes)
{
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.Offset));
    }
}

void VertexStream::Fill(std::span<const std::byte> vertices, std::span<const std::byte> indices)
{
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    Replace(GL_ARRAY_BUFFER, vertices, _vertexCapacity);
    Replace(GL_ELEMENT_ARRAY_BUFFER, indices, _indexCapacity);
}

}  // namespace engine::gl
