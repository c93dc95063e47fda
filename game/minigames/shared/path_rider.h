#pragma once

#include "engine/motion/spline_follower.h"
#include "game/minigames/shared/drag_input_handler.h"

namespace game {

/// A runner's character that a path carries along, with the camera. Drags move a target, and the model chases it.
class PathRider : public engine::Component {
public:
    engine::Ref<engine::SplineFollower> CharacterSplineFollower;
    engine::Ref<engine::SplineFollower> CameraSplineFollower;
    /// Its local position is the steering offset.
    engine::Ref<engine::Node> TargetPosWithoutLerp;
    engine::Ref<engine::Node> CharacterModel;
    engine::Ref<DragInputHandler> InputHandler;
    /// The model halves its gap to the target this many times a second.
    float ControlLerpSensitivity = 10;

    bool IsMoving() const { return _isMoving; }
    /// Halts, and takes no more steering.
    void Stop();

protected:
    void SetOff(float speed);
    /// Does nothing while it stands.
    void ChangeSpeed(float speed);
    /// Moves the target by one drag.
    virtual void ControlCharacter(const engine::PointerEvent& pointer) = 0;

private:
    void OnUpdate() override;
    void ControlCharacterWithLerp();

    bool _isMoving = false;
};

}  // namespace game
