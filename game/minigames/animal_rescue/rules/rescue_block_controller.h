#pragma once

#include <optional>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "game/face/player_input_base.h"
#include "game/minigames/animal_rescue/layouts.h"

namespace game::animal_rescue {

class AnimalRescueMiniGameManager;

/// A block of the yard. A swipe along its axis slides it until it meets the next block or the yard's edge. The pig is
/// a block too, which the player cannot move: after each slide it looks straight ahead for the gate.
class RescueBlockController : public PlayerInputBase {
public:
    /// How long one slide takes.
    static constexpr float kSmoothDampTime = 0.25f;
    static constexpr float kRayLength = 100;
    /// A slide shorter than this is no slide.
    static constexpr float kLeastTravel = 0.5f;
    /// The pig's run through the gate.
    static constexpr float kRunSeconds = 1.5f;
    /// The hint: how far the block nudges along its axis, and how long each way takes.
    static constexpr float kHintTravel = 0.2f;
    static constexpr float kHintLegSeconds = 0.4f;

    engine::Ref<AnimalRescueMiniGameManager> Manager;
    BlockOrientation Orientation = BlockOrientation::Horizontal;
    /// Its length in cells.
    int Size = 1;
    /// The pig, which only looks for the gate.
    bool IsAnimal = false;
    /// The pig's animator, with the triggers "Run" and "Idle".
    engine::Ref<engine::Animator> PigAnim;
    /// What the player sees of the block, which squashes and jolts while the block itself stays on the grid: its
    /// animator has the triggers "Press", "Nudge" and "Shake".
    engine::Ref<engine::Animator> Look;
    /// The node between the block and its look that the hint nudges.
    engine::Ref<engine::Node> HintPivot;

    /// World +x for a block that slides across, world +z for one that slides along.
    engine::Vec3 Axis() const;
    /// Slides the block along the axis, times the direction of the last swipe, as far as it goes.
    void SendRay(engine::Vec3 axis);
    /// The win test, on the pig: true when the first thing ahead of it is the gate, which sends it running.
    bool SendRayFromPig();
    /// Always true: any block may be swiped.
    bool IsMovementPossible() const { return true; }
    /// Nudges the block to and fro along its axis until StopMoveItAnim.
    void PlayMoveItAnim();
    void StopMoveItAnim();

protected:
    void OnCreate() override;
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
    void OnObjectDragged(const engine::PointerEvent& pointer) override;

private:
    void CalculateTargetPositionBlock();
    void CalculateTargetPositionWall();
    /// Slides there unless it is already as good as there.
    void MoveIfFarEnough();
    void MoveToPosition();
    void OnSlideEnded();
    void StartLevelCompletedSequence();
    void PlayLook(const char* trigger) const;
    /// The point of the block's end that faces the way it slides, on the ground.
    engine::Vec3 LeadingEnd(float direction) const;

    int _directionFactor = 1;
    engine::Ref<RescueBlockController> _objectOnTarget;
    float _sizeFactor = 0;
    engine::Vec3 _targetMovementPosition{0};
    /// What the last ray met first.
    std::optional<engine::RaycastHit> _vision;
    engine::Vec3 _moveItMovementPosition{0};
    engine::Tween _tweenId;
    float _minimumDeltaToMove = 0;
};

}  // namespace game::animal_rescue
