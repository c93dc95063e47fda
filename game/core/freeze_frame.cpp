/*
 * Puts a still picture of a camera's view on screen. AimLike copies the view to the snapshot
 * camera, Show renders it into a texture and puts that on an image under the transition camera,
 * and Hide turns both off and drops the texture. AimLike comes before Show, which uses whatever
 * view was copied last.
 */
#include "game/core/freeze_frame.h"

#include "engine/core/screen.h"
#include "engine/scene/node.h"
#include "game/face/layers.h"

namespace game {

using namespace engine;

void FreezeFrame::AimLike(const Camera& camera)
{
    Camera& snapshot = *_snapshotCamera;
    snapshot.Node().SetPosition(camera.Node().Position()).SetRotation(camera.Node().Rotation());
    snapshot.Clear = camera.Clear;
    snapshot.BackgroundColor = camera.BackgroundColor;
    // The UI layer is masked out, so interface elements on it do not get into the picture.
    snapshot.CullingMask = camera.CullingMask & ~MaskOf(kUiLayer);
    snapshot.IsOrthographic = camera.IsOrthographic;
    snapshot.OrthographicSize = camera.OrthographicSize;
    snapshot.FieldOfView = camera.FieldOfView;
    snapshot.NearPlane = camera.NearPlane;
    snapshot.FarPlane = camera.FarPlane;
}

void FreezeFrame::Show()
{
    // A new texture each time, since the window may have been resized.
    _snapshotCamera->Target = Texture::RenderTarget(Screen::Resolution());
    // The snapshot camera is kept disabled, so it has to be told to render, and that before the
    // image shows the texture.
    _snapshotCamera->RenderNow();
    _backgroundImage->Sprite.Picture = _snapshotCamera->Target;
    _backgroundImage->SetEnabled(true);
    _transitionCamera->Node().SetActive(true);
}

void FreezeFrame::Hide()
{
    _transitionCamera->Node().SetActive(false);
    // The picture fills the screen, and the next one is taken afresh.
    _backgroundImage->SetEnabled(false);
    _backgroundImage->Sprite.Picture = {};
    _snapshotCamera->Target = {};
}

FreezeFrame& AddFreezeFrame(Node& parent)
{
    Node& root = parent.AddChild("FreezeFrame");
    auto& frame = root.Add<FreezeFrame>();

    frame._snapshotCamera = root.AddChild("SnapshotCamera").Add<Camera>();
    frame._snapshotCamera->SetEnabled(false);

    auto& transition = root.AddChild("TransitionCamera").Add<Camera>();
    // With both masks at 0 this camera draws no scene layer and picks up no pointer; it is there
    // for the canvas below.
    transition.CullingMask = 0;
    transition.PointerMask = 0;
    frame._transitionCamera = transition;

    Canvas& canvas = AddCanvas(transition.Node(), "FreezeFrameCanvas", draw_order::kFreezeFrame);
    frame._backgroundImage = AddImage(canvas.Node(), "BackgroundImage", {}, kFillParent);
    // Only the image starts disabled; the transition camera is left active until the first Hide.
    frame._backgroundImage->SetEnabled(false);
    return frame;
}

}  // namespace game
