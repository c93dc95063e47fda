#pragma once

#include <array>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws a flat ribbon between two points of the world that may move every frame, turned to face a camera, as two
/// triangles in one draw call; a dash picture marching along it makes a trail.
///
/// It sets its own node's pose each frame, so give it a node of its own whose parents are not scaled:
///
///     LineRenderer& line = AddLine(meteor, {.Width = 0.3f, .Color = kOrange, .DashLength = 0.8f});
///     line.FacedCamera = camera;
///     line.SetPosition(1, marker.Position());
class LineRenderer : public MeshRenderer {
public:
    /// Across the ribbon, in units of the world.
    float Width = 0.2f;
    /// The camera that the ribbon turns its face to; without one it lies flat, facing up.
    Ref<Camera> FacedCamera;
    /// The length of one dash with its gap, in units of the world; 0 draws the ribbon whole.
    float DashLength = 0;
    /// Dashes a second that march from the first point towards the second.
    float DashSpeed = 0;

    static constexpr int kPointCount = 2;

    /// A point in the world; 0 is where the ribbon starts and 1 where it ends.
    void SetPosition(int index, Vec3 point);
    Vec3 GetPosition(int index) const;
    /// The distance between the two points.
    float Length() const;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    std::array<Vec3, kPointCount> _points{Vec3(0), Vec3(0)};
};

/// How AddLine makes a line.
struct LineLook {
    float Width = 0.2f;
    engine::Color Color = kWhite;
    /// As LineRenderer's.
    float DashLength = 0;
    float DashSpeed = 0;
    /// Fades out from the first point to the second, as a trail does; dashes are not faded.
    bool Fades = false;
    Blending Blend = Blending::Alpha;
};

/// Makes a child named "Line" that draws one, unlit and casting no shadow, with both points at the parent.
LineRenderer& AddLine(Node& parent, const LineLook& look = {});

}  // namespace engine
