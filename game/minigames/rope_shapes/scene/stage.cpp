/*
 * Assembles the rope board and offers it as a mini-game entry. BuildStage makes the camera and
 * host first, since the canvas and the touch input are attached to them. Each rope built from the
 * board's layouts then goes to ShapeManager through its Pin and to the watcher by reference.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/sky.h"
#include "game/face/layers.h"
#include "game/minigames/rope_shapes/rope_shapes.h"
#include "game/minigames/rope_shapes/rules/input_container.h"
#include "game/minigames/rope_shapes/rules/prototype_host.h"
#include "game/minigames/rope_shapes/rules/shape_manager.h"
#include "game/minigames/rope_shapes/scene/pieces.h"

namespace game::rope_shapes {
namespace {

/// The board on a cloud floor, a surface over the whole screen that drags the handles, and the host that shows it.
MiniGameManager& BuildStage(engine::Node& root)
{
    art::AddHeavenBackdrop(root, {.Center = {0, kFloorHeight, 0}, .Size = {5.4f, 8}, .HasLandmark = false});
    engine::Camera& camera = art::AddStageCamera(root, kShot);
    auto& host = root.Add<PrototypeHost>(camera);
    host.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    host.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);

    auto& input = engine::AddTouchArea(host.Canvas->Node(), "InputSurface").Node().Add<InputContainer>();
    input.Camera = camera;
    // A dragged handle keeps its own depth, so the ropes stay in the one plane where they can
    // meet.
    input.PositionSetType = PositionSetType::StaticZ;

    AddBoard(root, Board());
    auto& shapes = root.Add<ShapeManager>();
    std::vector<engine::Ref<ShapeRope>> ropes;
    for (const RopeLayout& layout : Board()) {
        ShapeRope& rope = AddShapeRope(root, layout);
        ropes.emplace_back(rope);
        shapes.Pins.push_back(rope.Pin);
    }
    // The watcher copies this list, so it must be complete by now.
    AddWatcher(root, ropes);
    return host;
}

}  // namespace

MiniGameEntry Entry()
{
    return {MiniGameTypes::BorderHeaven, 1, BuildStage};
}

}  // namespace game::rope_shapes
