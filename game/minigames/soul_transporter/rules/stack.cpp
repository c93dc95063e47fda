/*
 * Keeps the carried souls as a list of seats and a counter that holds the index of the top taken
 * seat. Raise and Remove move the counter by one and let that seat show or drop its soul, so the
 * taken seats run from 0 to the counter without gaps. Finish walks those seats, pays, sets off the
 * closing animations and ends the game after a pause.
 */
#include "game/minigames/soul_transporter/rules/stack.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/soul_transporter/rules/character_behaviour.h"
#include "game/minigames/soul_transporter/rules/soul_transporter_controller.h"

namespace game::soul_transporter {
namespace {

using engine::Tween;

constexpr int kPayPerSoul = 10;
constexpr engine::Vec2 kPaceRange{0.4f, 1.4f};
constexpr float kSecondsBetweenSouls = 0.05f;
constexpr float kSecondsBeforeEnd = 0.7f;

/// A knocked-off soul falls behind and to one side, turning over, before its seat is empty.
constexpr float kTumbleSeconds = 0.55f;
constexpr engine::Vec3 kTumbleWay{1.6f, -2.4f, -2.2f};
constexpr engine::Vec3 kTumbleTurn{-200, 0, 160};

float RandomPace()
{
    return engine::DecorRandom().Range(kPaceRange.x, kPaceRange.y);
}

}  // namespace

void ObjectToStack::Init()
{
    Animator->Speed = RandomPace();
}

void ObjectToStack::Collect()
{
    Collider->SetEnabled(false);
    Animator->SetTrigger("Collect");
}

void ObjectInStack::Collected()
{
    engine::Node& model = *Model;
    // The pose is recorded once, before a tumble has moved the model; later tumbles start from it
    // and return to it.
    if (!std::exchange(_hasSeat, true)) {
        _seat = {model.LocalPosition(), model.LocalEuler(), model.LocalScale()};
    }
    // A seat can be taken again while its last soul is still tumbling. Left running, that tumble
    // would carry off and hide the new one.
    Tween::CancelAll(model);
    model.SetLocalPose(_seat).SetActive(true);
    Animator->Speed = RandomPace();
}

void ObjectInStack::Removed()
{
    engine::Node& model = *Model;
    Tween::CancelAll(model);
    // Souls fall outwards on their own side: from x = -0.2 to -1.8, from 0.2 to 1.8.
    const float side = _seat.Position.x < 0 ? -1.0f : 1.0f;
    Tween::MoveLocal(model, _seat.Position + kTumbleWay * engine::Vec3(side, 1, 1), kTumbleSeconds)
        .Eased(engine::Ease::InQuad);
    Tween::RotateLocal(model, kTumbleTurn * engine::Vec3(1, 1, side), kTumbleSeconds);
    Tween::Scale(model, _seat.Scale * 0.3f, kTumbleSeconds).OnComplete([this, &model] {
        model.SetActive(false).SetLocalPose(_seat);
    });
}

void ObjectInStack::Finish()
{
    Animator->Speed = 1;
    Animator->SetTrigger("Finish");
}

void StackBehaviour::Raise()
{
    // With 8 seats the last raise goes from 6 to 7. The signed size keeps this right for an empty
    // list too: -1 is not below or equal to -2.
    if (_counter <= std::ssize(Stacks) - 2) {
        Stacks[static_cast<std::size_t>(++_counter)]->Collected();
    }
}

void StackBehaviour::Remove()
{
    if (_counter < 0) {
        return;
    }
    const auto top = static_cast<std::size_t>(_counter--);
    Stacks[top]->Removed();
    engine::Node& effect = *DestroyParticles[top];
    // Switched off first, so that an effect still active from an earlier knock plays again.
    effect.SetActive(false).SetActive(true);
}

engine::Routine StackBehaviour::Finish()
{
    const engine::Ref<SoulTransporterController> controller = Controller;
    for (int i = 0; i <= _counter; ++i) {
        Stacks[static_cast<std::size_t>(i)]->Finish();
        co_await engine::Seconds(kSecondsBetweenSouls);
        VibrationManager::Vibrate(HapticPreset::Warning);
    }
    // A run without souls pays nothing, and wins all the same.
    if (Carried() > 0) {
        controller->Manager->GainSecondaryScore(kPayPerSoul * Carried(), FeedbackType::SmallFeedback);
    }
    controller->CurrentLevel->FinishAnimator->SetTrigger("Finish");
    controller->CharacterBehaviour->FinishAnimation();
    controller->CharacterBehaviour->GoToMiddle();
    co_await engine::Seconds(kSecondsBeforeEnd);
    controller->Manager->FinishMiniGame(true);
}

}  // namespace game::soul_transporter
