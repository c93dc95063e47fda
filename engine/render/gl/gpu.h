#pragma once

#include <array>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/pacer.h"
#include "engine/render/gl/scene_uniforms.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/gl/texture_store.h"
#include "engine/render/renderer.h"

namespace engine::gl {

/// A colour texture that passes draw into.
struct Target {
    GLuint Color = 0;
    glm::ivec2 Size{0};
};

/// The GL state that all passes share, and the count of what they have drawn.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    /// Answers the program's GL name. All are compiled as the GPU state is made.
    GLuint Use(Shader shader, GLuint picture = 0);
    void SetScene(const SceneUniforms& scene);

    /// All targets of one size share a depth buffer.
    void DrawInto(const Target& target);
    void DrawIntoShadowMap();
    /// A target of this size to hold a picture before its edges are smoothed.
    Target Draft(glm::ivec2 size);

    void DrawIndexed(std::size_t count);
    void DrawVertices(std::size_t first, std::size_t count);
    void CoverPicture();
    /// Copies the picture over the viewport, as the frame is shown: not a draw of the scene, so not counted.
    void ShowPicture(GLuint picture, bool stretches);

    /// Frees what has not been used for long, and answers what was drawn since the last call.
    RenderStats EndFrame();

    TextureStore& Textures() { return _textures; }

private:
    /// What drawing at one size needs besides the target.
    struct Workspace {
        glm::ivec2 Size{0};
        TextureObject Draft;
        Renderbuffer Depth;
    };

    Workspace& WorkspaceFor(glm::ivec2 size);
    void Count(std::size_t vertices);

    TextureStore _textures;
    std::array<GLuint, static_cast<std::size_t>(Shader::Count)> _programs{};
    Buffer _scene;
    VertexArray _noVertices;
    Framebuffer _framebuffer;
    Framebuffer _shadowFramebuffer;
    TextureObject _shadowMap;
    /// The most recently used first.
    std::vector<Workspace> _workspaces;
    Pacer _pacer;
    RenderStats _stats;
};

}  // namespace engine::gl
