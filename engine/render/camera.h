#pragma once

#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// What a camera draws behind everything.
enum class Backdrop { Sky, SolidColor, Nothing };

/// Looks along its node's +z. Cameras and canvases draw in one sequence, by rising Order.
class Camera : public Component {
public:
    /// Vertical, in degrees.
    float FieldOfView = 38;
    /// Sees without perspective, OrthographicSize high.
    bool IsOrthographic = false;
    /// Half the height that an orthographic camera sees.
    float OrthographicSize = 5;
    /// What lies nearer or farther than these distances is not drawn.
    float NearPlane = 0.3f;
    float FarPlane = 200;

    /// What it draws behind the scene: the sky, BackgroundColor, or what is already there.
    Backdrop Clear = Backdrop::Sky;
    Color BackgroundColor = kBlack;
    /// The layers that it draws.
    LayerMask CullingMask = kAllLayers & ~MaskOf(kUiLayer);
    /// Its place in the sequence of cameras and canvases.
    int Order = 0;
    /// Draws into this render target instead of the screen.
    Texture Target;
    /// The layers whose colliders get pointer events through this camera.
    LayerMask PointerMask = kAllLayers;

    /// x and y in screen pixels, z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 pixelsAndDistance) const;
    /// As above, with x and y from 0 to 1.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 fractionsAndDistance) const;
    Ray ScreenPointToRay(Vec2 pixels) const;

    /// From the world to the camera's space, and from there to its clip space.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Draws into Target now, even while disabled. Does nothing in a run that draws nothing.
    void RenderNow();

protected:
    void OnEnable() override;
};

}  // namespace engine
