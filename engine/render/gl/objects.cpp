#include "engine/render/gl/objects.h"

#include <algorithm>
#include <bit>

namespace engine::gl {
namespace {

/// New storage for each pass, so that it never waits for the last one, and of just the size of its data: the software
/// rasteriser keeps the storage of every pass until the frame is drawn, so storage of the largest pass's size in every
/// pass held tens of megabytes. The driver asks for it aligned, and the heap cannot hand a freed aligned block out
/// again for a request of the same size, so blocks all of one size also made the heap grow frame after frame.
void Replace(GLenum buffer, std::span<const std::byte> bytes)
{
    if (!bytes.empty()) {
        glBufferData(buffer, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
    }
}

}  // namespace

int FullLevels(glm::ivec2 size)
{
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))));
}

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

Bitmap ReadTexels(GLuint texture, glm::ivec2 low, glm::ivec2 size)
{
    Bitmap texels(size.x, size.y);
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const Framebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Name());
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glReadPixels(low.x, low.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.Pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    return texels;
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
    Replace(GL_ARRAY_BUFFER, vertices);
    Replace(GL_ELEMENT_ARRAY_BUFFER, indices);
}

}  // namespace engine::gl
