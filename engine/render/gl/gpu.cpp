#include "engine/render/gl/gpu.h"

#include <algorithm>

#include "engine/render/gl/program.h"

namespace engine::gl {
namespace {

constexpr std::size_t kMostWorkspaces = 3;

}  // namespace

Gpu::Gpu()
{
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    _shadowMap = MakeTexture(glm::ivec2(kShadowMapSize), GL_DEPTH_COMPONENT16);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap.Name(), 0);

    // All of them now, while the program loads, rather than each in the first frame of the level that first draws
    // with it, which is long enough already.
    // The driver keeps a megabyte or more for each program, so the one that shows the frame is the one that the
    // texture store makes smaller copies of pictures with.
    for (std::size_t i = 0; i < _programs.size(); ++i) {
        const auto shader = static_cast<Shader>(i);
        _programs.at(i) = shader == Shader::Show ? _textures.Levels().Program() : CompileProgram(SourceOf(shader));
    }
    // Nothing is compiled after this, and the compiler's own tables take several megabytes.
    glReleaseShaderCompiler();
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _scene.Name());
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Gpu::~Gpu()
{
    glUseProgram(0);
    for (const GLuint program : _programs) {
        if (program != _textures.Levels().Program()) {
            glDeleteProgram(program);
        }
    }
}

GLuint Gpu::Use(Shader shader, GLuint picture)
{
    const GLuint program = _programs.at(static_cast<std::size_t>(shader));
    glUseProgram(program);
    glBindTexture(GL_TEXTURE_2D, picture);
    return program;
}

void Gpu::SetScene(const SceneUniforms& scene)
{
    glBufferData(GL_UNIFORM_BUFFER, sizeof(scene), &scene, GL_STREAM_DRAW);
}

void Gpu::DrawInto(const Target& target)
{
    const GLuint depth = WorkspaceFor(target.Size).Depth.Name();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.Color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    glViewport(0, 0, target.Size.x, target.Size.y);
}

void Gpu::DrawIntoShadowMap()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Name());
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
}

Target Gpu::Draft(glm::ivec2 size)
{
    return {WorkspaceFor(size).Draft.Name(), size};
}

void Gpu::DrawIndexed(std::size_t count)
{
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
    Count(count);
}

void Gpu::DrawVertices(std::size_t first, std::size_t count)
{
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    Count(count);
}

void Gpu::CoverPicture()
{
    glBindVertexArray(_noVertices.Name());
    DrawVertices(0, 3);
}

void Gpu::ShowPicture(GLuint picture, bool stretches)
{
    // A draw, not a blit: the software rasteriser takes far longer to prepare its first blit than its first draw.
    const bool blends = glIsEnabled(GL_BLEND) == GL_TRUE;
    const bool testsDepth = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    Use(Shader::Show, picture);
    const GLint filter = stretches ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glBindVertexArray(_noVertices.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SetEnabled(GL_BLEND, blends);
    SetEnabled(GL_DEPTH_TEST, testsDepth);
}

RenderStats Gpu::EndFrame()
{
    _textures.EndFrame();
    return std::exchange(_stats, {});
}

Gpu::Workspace& Gpu::WorkspaceFor(glm::ivec2 size)
{
    auto found = std::ranges::find(_workspaces, size, &Workspace::Size);
    if (found == _workspaces.end()) {
        if (_workspaces.size() == kMostWorkspaces) {
            _workspaces.pop_back();
        }
        found = _workspaces.insert(_workspaces.end(), {size, MakeTexture(size)});
        glBindRenderbuffer(GL_RENDERBUFFER, found->Depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    }
    std::rotate(_workspaces.begin(), found, found + 1);
    return _workspaces.front();
}

void Gpu::Count(std::size_t vertices)
{
    ++_stats.DrawCalls;
    _stats.Triangles += static_cast<int>(vertices / 3);
    _pacer.Count(vertices / 3);
}

}  // namespace engine::gl
