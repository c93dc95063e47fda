/*
 * Turns the number of open tiles into an orthographic size and tweens the camera on the same node
 * towards it.
 */
#include "game/core/utilities/camera_movement.h"

#include "engine/core/screen.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace game {

void CameraMovement::ChangeSize(float openedTileCount)
{
    constexpr float kNearest = 7;
    constexpr float kFarthest = 15;
    constexpr float kTilesAtFarthest = 5;
    constexpr float kSeconds = 0.2f;

    const engine::Ref<engine::Camera> camera = Node().Get<engine::Camera>();
    // The aspect ratio scales the tile count: at 0.5 with 4 tiles the fraction is 0.4, so the size
    // becomes 7 + 8 * 0.4 = 10.2.
    const float target =
        engine::Lerp(kNearest, kFarthest, engine::Screen::Aspect() * openedTileCount / kTilesAtFarthest);
    engine::Tween::Value(Node(), camera->OrthographicSize, target, kSeconds,
                         [camera](float size) { camera->OrthographicSize = size; });
}

}  // namespace game
