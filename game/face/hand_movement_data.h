#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace game {

/// What the tutorial hand does on its way: just point, hold the screen, or tap it.
enum class HandActionTypes { Free = 0, Drag = 1, Click = 2 };

/// Whether the hand moves once, again and again, or there and back.
enum class LoopTypes { None = 0, Normal = 1, PingPong = 2 };

/// One gesture of the tutorial hand, between two points of the world.
struct HandMovementData {
    engine::Ref<engine::Camera> RenderingCam;
    HandActionTypes HandActionType = HandActionTypes::Free;
    engine::Vec3 StartWorldPos{0};
    engine::Vec3 EndWorldPos{0};
    LoopTypes LoopType = LoopTypes::None;
    /// Scaled seconds for one way.
    float Time = 1;
};

}  // namespace game
