/*
 * Takes one halo through a trip: lift, glide, flight over the chosen pole, drop and settling.
 * While it is held, OnUpdate eases it towards the target position and picks a pole again; Release
 * fixes that pole, and OnUpdate goes on until the halo hovers over it. Land then hands the
 * movement to a tween, and Settle changes the stacks. MoveEnabled stays false from Raise to
 * Settle, so halos make the trip one at a time.
 */
#include "game/minigames/halo_stack/rules/ring_controller.h"

#include "engine/core/time.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/halo_stack/rules/poles_controller.h"
#include "game/minigames/halo_stack/rules/ring_stack_level_handler.h"
#include "game/minigames/halo_stack/rules/ring_stack_mini_game_manager.h"

namespace game::halo_stack {
namespace {

using engine::Vec3;

// The damped glide only creeps up on its target, so arrival is judged within this distance.
constexpr float kArrivalDistance = 0.01f;
constexpr float kLandingHapticDelay = 0.18f;
constexpr float kLandingSeconds = 0.1f;
/// Farther than any pole can be, so that the first one visited is always the nearest so far.
constexpr float kFarAway = 2147483648.0f;

}  // namespace

void RingController::Raise(engine::Node& raiseTransform, PolesController& currentPole)
{
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    Manager->MoveEnabled = false;
    _currentPole = currentPole;
    // Its own pole is the target until another accepts it, so letting go at once brings it home.
    _targetPole = currentPole;
    _isOverRefusal = false;
    _initialPosition = Node().Position();
    _isSelected = true;
    _isReleased = false;
    _targetMovementPosition = raiseTransform.Position();
    Lifted.Raise();
}

void RingController::Move(Vec3 position)
{
    _targetMovementPosition = {position.x, position.y, Node().Position().z};
}

void RingController::Release()
{
    _isReleased = true;
    _targetPole->SetGhostRing(false, RingColors::None);
    _currentPole->SetGhostRing(false, RingColors::None);
    _targetMovementPosition = _targetPole->ControlTransform->Position();
    _moveCallback = [this] { Land(); };
}

void RingController::LevelCompletedMovement(PolesController& pole)
{
    _tween.Cancel();
    Node().SetParent(pole.Node());
}

void RingController::OnUpdate()
{
    if (!_isSelected) {
        return;
    }
    const Vec3 position = Node().Position();
    Node().SetPosition(
        engine::SmoothDamp(position, _targetMovementPosition, _velocity, kSmoothDampTime, engine::Time::Delta()));
    if (_moveCallback && glm::distance(Node().Position(), _targetMovementPosition) < kArrivalDistance) {
        std::exchange(_moveCallback, {})();
    }
    if (!_isReleased) {
        ChooseNearestPole();
    }
}

void RingController::ChooseNearestPole()
{
    float minDistance = kFarAway;
    for (const auto& pole : Level->LevelPoles) {
        const float distance = glm::distance(Node().Position(), pole->ControlTransform->Position());
        // The choice follows the running minimum, so the last pole to get past here is the
        // nearest, and on a tie the earlier one keeps it. At distances 3, 1 and 2 the second pole
        // decides, even if it refuses and so sends the halo home.
        if (distance >= minDistance) {
            continue;
        }
        minDistance = distance;
        if (pole->Accepts(RingColor)) {
            _targetPole->SetGhostRing(false, RingColors::None);
            _targetPole = pole;
            if (pole != _currentPole) {
                pole->SetGhostRing(true, RingColor);
            }
            _isOverRefusal = false;
        } else {
            _targetPole->SetGhostRing(false, RingColors::None);
            _targetPole = _currentPole;
            _currentPole->SetGhostRing(false, RingColors::None);
            // A full home pole refuses its own halo too, as the halo is still counted there; that
            // must not pass for a refusal.
            _isOverRefusal = pole != _currentPole;
        }
    }
}

void RingController::Land()
{
    const bool changesPole = _targetPole != _currentPole;
    // Read before AddTheRing moves PossibleTransform on to the slot above.
    const Vec3 landing = changesPole ? _targetPole->PossibleTransform->Position() : _initialPosition;
    // Stops OnUpdate from steering, so that the tween alone moves the halo.
    _isSelected = false;
    _velocity = Vec3(0);
    engine::Tween::After(Node(), kLandingHapticDelay, [] { VibrationManager::Vibrate(HapticPreset::Success); });
    _tween = engine::Tween::Move(Node(), landing, kLandingSeconds)
                 .Eased(engine::Ease::OutBounce)
                 .OnComplete([this, landing] { Settle(landing); });
}

void RingController::Settle(Vec3 landing)
{
    // Unlocked before EvaluateConditions, which locks it again at a win; the other way round,
    // halos could be lifted from a won board.
    Manager->MoveEnabled = true;
    Node().SetPosition(landing);
    const bool changesPole = _targetPole != _currentPole;
    const bool refused = !changesPole && _isOverRefusal;
    if (changesPole) {
        _currentPole->RemoveTheRing();
        _targetPole->AddTheRing(*this);
        _currentPole = _targetPole;
    }
    Settled.Raise(changesPole, refused);
    if (changesPole) {
        Manager->EvaluateConditions();
    }
}

}  // namespace game::halo_stack
