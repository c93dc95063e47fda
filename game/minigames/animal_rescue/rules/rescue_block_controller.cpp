/*
 * Turns a swipe into a slide of one block and checks for a win when the slide ends. A drag picks
 * the direction, a ray finds the first obstacle, one of two calculations sets the target that
 * brings the block up against it, and a tween carries it there. Manager->IsMoveAllowed is the lock
 * that the blocks share: cleared as a slide starts, set again when it ends without a win. The last
 * hit stays in _vision, which tells the end of a slide and the pig's run what to cue.
 */
#include "game/minigames/animal_rescue/rules/rescue_block_controller.h"

#include <cmath>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "game/art/effects/effects.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/animal_rescue/rules/animal_rescue_level_behaviour.h"
#include "game/minigames/animal_rescue/rules/animal_rescue_mini_game_manager.h"
#include "game/minigames/animal_rescue/rules/yard.h"

namespace game::animal_rescue {

using namespace engine;

namespace {

constexpr const char* kBlockTag = "Block";
constexpr const char* kWallTag = "Wall";
constexpr const char* kDoorTag = "Door";
/// A swipe must cover this share of the screen's width in one frame.
constexpr float kSwipeShareOfWidth = 1.0f / 50;
constexpr float kDustScale = 0.9f;
/// The confetti bursts over the yard behind the freed pig, towards the camera and clear of the HUD.
constexpr float kConfettiBehind = 6;
constexpr float kConfettiScale = 2;

/// To the nearest half unit, halves to the even one.
float ToHalfUnit(float value)
{
    // A centre against an edge is a multiple of 1.5, which this leaves as it is; it only takes off
    // drift. 7.3 becomes 14.6, then 15, then 7.5.
    return std::nearbyint(value * 2) / 2;
}

/// Lets a thing that was met answer, if it has the state: a wall or a block shakes as a block runs into it, and the
/// gate opens as the pig runs for it.
void Cue(const Node& met, const char* state)
{
    // A block's collider sits on its own node and the animator on its look below, hence the search
    // in the children. Whatever lacks the state is left alone.
    Animator* animator = met.FindInChildren<Animator>();
    if (animator != nullptr && animator->HasState(state)) {
        animator->SetTrigger(state);
    }
}

}  // namespace

Vec3 RescueBlockController::Axis() const
{
    return Orientation == BlockOrientation::Horizontal ? kRight : kForward;
}

void RescueBlockController::OnCreate()
{
    _minimumDeltaToMove = Screen::Width() * kSwipeShareOfWidth;
}

void RescueBlockController::OnObjectSelected(const PointerEvent& /*pointer*/)
{
    if (!IsAnimal) {
        PlayLook("Press");
    }
}

void RescueBlockController::OnObjectDragged(const PointerEvent& pointer)
{
    // A drag may go on while its block slides, and without the IsMoveAllowed test it would start a
    // second slide from a point between cells.
    if (!Manager || !Manager->IsMoveAllowed || IsAnimal) {
        return;
    }
    const float delta = Orientation == BlockOrientation::Horizontal ? pointer.Delta.x : pointer.Delta.y;
    if (std::abs(delta) > _minimumDeltaToMove) {
        _directionFactor = delta < 0 ? -1 : 1;
        SendRay(Axis());
    }
}

void RescueBlockController::SendRay(Vec3 axis)
{
    // The ray starts at the block's centre, and its hit is kept for OnSlideEnded. A hit tagged
    // neither as a block nor as a wall, such as a door, leaves the block where it is.
    _vision = Physics::Raycast({Node().Position(), axis * static_cast<float>(_directionFactor)}, kRayLength);
    if (!_vision) {
        return;
    }
    const engine::Node& hit = _vision->Collider->Node();
    if (hit.Tag() == kBlockTag) {
        _objectOnTarget = hit.TryGet<RescueBlockController>();
        if (_objectOnTarget) {
            CalculateTargetPositionBlock();
        }
    } else if (hit.Tag() == kWallTag) {
        CalculateTargetPositionWall();
    }
}

void RescueBlockController::CalculateTargetPositionBlock()
{
    const float d = static_cast<float>(_directionFactor);
    const float ownReach = d * static_cast<float>(Size) * yard::kHalfCell;
    const RescueBlockController& other = *_objectOnTarget;
    const bool otherIsVertical = other.Orientation == BlockOrientation::Vertical;
    const Vec3 otherPosition = other.Node().Position();
    _targetMovementPosition = Node().Position();
    if (Orientation == BlockOrientation::Vertical) {
        // Half of the other block's extent along this block's axis: its Size counts only when both
        // run the same way. Going up, a block of size 2 that meets a crosswise one at z = 16.5
        // stops at 16.5 - 1.5 - 3 = 12.
        _sizeFactor = otherIsVertical ? static_cast<float>(other.Size) * yard::kHalfCell : yard::kHalfCell;
        _targetMovementPosition.z = otherPosition.z - d * _sizeFactor - ownReach;
    } else {
        _sizeFactor = otherIsVertical ? yard::kHalfCell : static_cast<float>(other.Size) * yard::kHalfCell;
        _targetMovementPosition.x = otherPosition.x - d * _sizeFactor - ownReach;
    }
    MoveIfFarEnough();
}

void RescueBlockController::CalculateTargetPositionWall()
{
    // The edges are the yard's fixed ones, wherever the wall that was hit happens to stand.
    const float ownReach = static_cast<float>(_directionFactor * Size) * yard::kHalfCell;
    const bool forward = _directionFactor > 0;
    _targetMovementPosition = Node().Position();
    if (Orientation == BlockOrientation::Vertical) {
        const float edge = forward ? yard::kZMax : yard::kZMin;
        _targetMovementPosition.z = ToHalfUnit(edge - ownReach);
    } else {
        const float edge = forward ? yard::kXMax : yard::kXMin;
        // Leftwards the reach is negative, so a block of size 2 stops at -6 - (-3) = -3.
        _targetMovementPosition.x = ToHalfUnit(edge - ownReach);
    }
    MoveIfFarEnough();
}

void RescueBlockController::MoveIfFarEnough()
{
    // Only the coordinate along the axis differs, so the dot product is the signed travel. A
    // travel of exactly 0.5 still counts as no slide.
    const float travel = glm::dot(_targetMovementPosition - Node().Position(), Axis());
    if (std::abs(travel) > kLeastTravel) {
        MoveToPosition();
    } else {
        PlayLook("Nudge");
    }
}

void RescueBlockController::MoveToPosition()
{
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    Manager->IsMoveAllowed = false;
    if (Manager->CurrentLevel) {
        Manager->CurrentLevel->StopHint();
    }
    art::PlayEffect(Manager->Node(), art::Effect::Puff, LeadingEnd(-static_cast<float>(_directionFactor)),
                    {.Scale = kDustScale});
    Tween::Move(Node(), _targetMovementPosition, kSmoothDampTime)
        .Eased(Ease::OutQuad)
        .OwnedBy(*Manager)
        .OnComplete([this] { OnSlideEnded(); });
}

void RescueBlockController::OnSlideEnded()
{
    PlayLook("Shake");
    // What was in the way may be gone by now.
    if (_vision && _vision->Collider) {
        Cue(_vision->Collider->Node(), "Shake");
    }
    art::PlayEffect(Manager->Node(), art::Effect::Puff, LeadingEnd(static_cast<float>(_directionFactor)),
                    {.Scale = kDustScale});
    // On a win the lock stays on, which keeps the blocks still while the pig runs.
    if (!Manager->CurrentLevel || !Manager->CurrentLevel->CheckIfLevelCompleted()) {
        VibrationManager::Vibrate(HapticPreset::Success);
        Manager->IsMoveAllowed = true;
    }
}

bool RescueBlockController::SendRayFromPig()
{
    // The direction is fixed, whatever the Orientation, and the nearest hit decides: one block in
    // between is enough to fail.
    _vision = Physics::Raycast({Node().Position(), kForward}, kRayLength);
    if (!_vision || _vision->Collider->Node().Tag() != kDoorTag) {
        if (PigAnim) {
            PigAnim->SetTrigger("Squeal");
        }
        return false;
    }
    StartLevelCompletedSequence();
    return true;
}

void RescueBlockController::StartLevelCompletedSequence()
{
    VibrationManager::Vibrate(HapticPreset::Success);
    if (PigAnim) {
        PigAnim->SetTrigger("Run");
    }
    if (_vision->Collider) {
        Cue(_vision->Collider->Node(), "Open");
        art::PlayEffect(Manager->Node(), art::Effect::Sparkles, _vision->Point);
    }
    const Vec3 position = Node().Position();
    // CompleteLevel waits for the run of 1.5 seconds, and its own delay of 0.5 puts the finish
    // about 2 seconds after the gate was cued.
    Tween::Move(Node(), {position.x, position.y, yard::kExitZ}, kRunSeconds).OwnedBy(*Manager).OnComplete([this] {
        if (PigAnim) {
            PigAnim->SetTrigger("Idle");
        }
        art::PlayEffect(Manager->Node(), art::Effect::Hearts, Node().Position());
        Manager->CompleteLevel();
        VibrationManager::Vibrate(HapticPreset::MediumImpact);
    });
}

void RescueBlockController::PlayMoveItAnim()
{
    if (!HintPivot) {
        return;
    }
    // Only the pivot moves, so the collider and the start of the rays stay on the grid.
    _moveItMovementPosition = HintPivot->LocalPosition() + Axis() * kHintTravel;
    _tweenId = Tween::MoveLocal(*HintPivot, _moveItMovementPosition, kHintLegSeconds)
                   .Eased(Ease::InOutSine)
                   .PingPong(Tween::kForever);
}

void RescueBlockController::StopMoveItAnim()
{
    if (_tweenId.IsActive()) {
        _tweenId.Cancel();
        // The tween is started only with a HintPivot, so an active one means that there was a
        // pivot. Going back to zero undoes a nudge cut short midway.
        HintPivot->SetLocalPosition(Vec3(0));
    }
}

void RescueBlockController::PlayLook(const char* trigger) const
{
    if (Look) {
        Look->SetTrigger(trigger);
    }
}

Vec3 RescueBlockController::LeadingEnd(float direction) const
{
    Vec3 end = Node().Position() + Axis() * (direction * static_cast<float>(Size) * yard::kHalfCell);
    end.y = 0;
    return end;
}

}  // namespace game::animal_rescue
