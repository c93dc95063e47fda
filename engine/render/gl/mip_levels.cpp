/*
 * Fills a texture's smaller levels by drawing a screen-covering triangle into each, reading the
 * level above. Make() notes the GL state and the texture's parameters, changes them for its draws
 * and then puts them back, so it can run between other passes. Each level depends on the one
 * before it, so they are made from the largest down.
 */
#include "engine/render/gl/mip_levels.h"

#include <array>

#include "engine/render/gl/program.h"

namespace engine::gl {
namespace {

GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

}  // namespace

// The program that shows the frame serves: with its base and top level set to the level above, that is all it reads.
MipLevels::MipLevels() : _program(CompileProgram(SourceOf(Shader::Show))) {}

// The GPU state draws with this program too but skips it when deleting its own, so it is deleted
// once, here.
MipLevels::~MipLevels()
{
    glDeleteProgram(_program);
}

void MipLevels::Make(GLuint texture, glm::ivec2 size, int levels)
{
    const GLint program = Integer(GL_CURRENT_PROGRAM);
    const GLint framebuffer = Integer(GL_FRAMEBUFFER_BINDING);
    const GLint array = Integer(GL_VERTEX_ARRAY_BINDING);
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const bool blends = glIsEnabled(GL_BLEND) == GL_TRUE;
    const bool testsDepth = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    const bool scissors = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    GLint wrapS = 0;
    GLint wrapT = 0;
    GLint minFilter = 0;
    GLint baseLevel = 0;
    GLint maxLevel = 0;
    // These belong to the bound texture rather than to the context, so the texture to be filled
    // must already be bound.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, &baseLevel);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);

    // Blending would mix in whatever the new level held before, and a scissor would leave part of
    // it unpainted.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(_program);
    glBindVertexArray(_noVertices.Name());
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    // The driver reads the level above through a clamped, bilinear view of that level alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Confining reads to the level above keeps the draw from sampling the level it writes, which
    // GL leaves undefined. With one level, nothing is drawn.
    for (int level = 1; level < levels; ++level) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level - 1);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
        // An 8 by 2 texture has levels of 4 by 1, 2 by 1 and 1 by 1; without the floor of 1, the
        // height would shift to 0.
        const glm::ivec2 pixels = glm::max(size >> level, 1);
        glViewport(0, 0, pixels.x, pixels.y);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    // Left attached, the texture's storage would outlive its deletion.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, baseLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, maxLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glBindVertexArray(static_cast<GLuint>(array));
    glUseProgram(static_cast<GLuint>(program));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    SetEnabled(GL_BLEND, blends);
    SetEnabled(GL_DEPTH_TEST, testsDepth);
    SetEnabled(GL_SCISSOR_TEST, scissors);
}

}  // namespace engine::gl
