/*
 * Runs one key: it blinks while on offer, sinks under the finger, and is judged only on release. A
 * release that counts withdraws the key and raises OnPressed; any other plays the wrong animation.
 * OnStart has to run before Animate, since it fetches the animator.
 */
#include "game/minigames/planet_keyboard/rules/computer_button.h"

#include "game/face/vibration_manager.h"

namespace game::planet_keyboard {
namespace {

constexpr float kFirstBlinkSeconds = 1.5f;
constexpr float kBlinkPeriod = 2;
constexpr float kSinkSeconds = 0.1f;
constexpr float kRiseSeconds = 0.15f;

}  // namespace

void ComputerButton::MakeAvailable()
{
    _isAvailable = true;
    // Blinks first after 1.5 seconds, then every 2, until MakeUnavailable cancels it.
    _blinking = engine::Tween::Repeat(Node(), kFirstBlinkSeconds, kBlinkPeriod, [this] { AnimateCorrect(); });
}

void ComputerButton::MakeUnavailable()
{
    _isAvailable = false;
    _blinking.Cancel();
}

void ComputerButton::Animate(AnimationType type)
{
    _animator->SetEnabled(true);
    _animator->SetTrigger(type == AnimationType::Correct ? "Correct" : "Wrong");
}

void ComputerButton::OnStart()
{
    PlayerInputBase::OnStart();
    _animator = Node().Get<engine::Animator>();
    _animator->SetEnabled(false);
    _initialPosition = Node().LocalPosition();
}

void ComputerButton::OnObjectSelected(const engine::PointerEvent& /*pointer*/)
{
    TravelTo({kPressedPlace, Node().LocalPosition().z}, kSinkSeconds);
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
}

void ComputerButton::OnObjectReleased(const engine::PointerEvent& /*pointer*/)
{
    TravelTo(_initialPosition, kRiseSeconds);
    if (_isPressed || !_isAvailable) {
        Animate(AnimationType::Wrong);
        VibrationManager::Vibrate(HapticPreset::Failure);
        return;
    }
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    // The key is settled before the event goes out, because the listener offers the next key from
    // inside this call.
    _isPressed = true;
    MakeUnavailable();
    OnPressed.Raise();
}

void ComputerButton::TravelTo(engine::Vec3 localPosition, float seconds)
{
    // A quick tap can let go before the key has sunk, and two tweens would then pull it in
    // different directions.
    _travel.Cancel();
    _travel = engine::Tween::MoveLocal(Node(), localPosition, seconds);
}

}  // namespace game::planet_keyboard
