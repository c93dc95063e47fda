#pragma once

#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/render/bitmap.h"

namespace engine {

/// What one frame cost, all passes together. Faces turned away are dropped before drawing, and do not count.
struct RenderStats {
    /// Draw calls issued, and triangles sent to them.
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Draws the running application's scene with OpenGL ES 3. Without one the game plays the same and draws nothing.
/// It needs a current GL context, and must be destroyed before that context and before the application.
class Renderer : public Object {
public:
    /// Throws std::runtime_error when the context cannot do what is needed.
    Renderer();
    ~Renderer() override;

    /// Null in a run that draws nothing.
    static Renderer* Current();

    /// Draws every camera and screen layer, at Screen::Resolution, with the picture's bottom left at this pixel of
    /// the default framebuffer. Given a size there, the picture is stretched to it.
    RenderStats DrawFrame(glm::ivec2 origin = {0, 0}, std::optional<glm::ivec2> size = {});
    /// The frame last drawn.
    Bitmap Capture();

private:
    friend class Camera;
    class Pipeline;

    std::unique_ptr<Pipeline> _pipeline;
};

}  // namespace engine
