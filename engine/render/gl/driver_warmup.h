#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/render/gl/gpu.h"

namespace engine::gl {

/// Has the driver build its code for each way that meshes are drawn and pictures are made, a few a frame, before a
/// level first needs them. A software rasteriser builds code for each program, blending and kind of picture at the
/// first draw that uses them, which held up the first frame of a level that brought a new one by up to a quarter of a
/// second. Here each is drawn with a triangle of no area, which builds the same code and touches no pixel. The driver
/// keeps what it built on disk, so that after the first run on a machine this costs next to nothing.
class DriverWarmup {
public:
    DriverWarmup();

    /// Takes the next steps until the frame's share of time is spent, drawing into the target, and leaves blending
    /// and depth as a frame begins.
    void Step(Gpu& gpu, const Target& target);
    bool IsDone() const { return _next == _steps.size(); }

private:
    /// Pictures of each kind that the texture store makes.
    std::vector<TextureObject> _pictures;
    VertexStream _point;
    std::vector<std::function<void(Gpu&)>> _steps;
    std::size_t _next = 0;
};

}  // namespace engine::gl
