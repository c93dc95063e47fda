/*
 * Plays the blessing of one soul as a timed chain: feedback, haptics and animation begin at once,
 * the halo and wings grow together, and then the soul flies up and is switched off. BlessSpeed is
 * a duration in seconds, so a larger value makes everything slower.
 */
#include "game/minigames/throw_halo/rules/character.h"

#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/throw_halo/rules/throw_halo_controller.h"

namespace game::throw_halo {
namespace {

using engine::Ease;
using engine::Tween;

constexpr float kHumIntensity = 0.32f;
constexpr float kHumSharpness = 0.78f;
// Shares of BlessSpeed.
constexpr float kHumLength = 0.8f;
constexpr float kLightDelay = 0.5f;

constexpr float kOutOfSightY = 10;

}  // namespace

void CharacterBehaviour::Rise(ThrowHaloController& controller)
{
    // IsRising reads this node's active flag, so the soul counts as rising from here on.
    FeedbackParticle->SetActive(true);
    controller.ConditionControl(true);
    Animator->SetTrigger("Heaven");
    VibrationManager::ContinuousHaptic(kHumIntensity, kHumSharpness, kHumLength * BlessSpeed);
    Tween::After(Node(), kLightDelay * BlessSpeed, [this] { HolyParticle->SetActive(true); });

    Tween::Scale(*Halo, engine::Vec3(1), BlessSpeed).Eased(Ease::OutElastic);
    Tween::Scale(*WingsParent, engine::Vec3(1), BlessSpeed).Eased(Ease::OutBack);
    Tween::RotateLocalZ(*Wing1, kWingSpread, BlessSpeed).Eased(Ease::OutBack);
    // The four tweens last equally long, so one callback is enough to start the flight. With
    // BlessSpeed at 1, the soul leaves after 1 second and is deactivated after 2.
    Tween::RotateLocalZ(*Wing2, -kWingSpread, BlessSpeed).Eased(Ease::OutBack).OnComplete([this] { FlyAway(); });
}

void CharacterBehaviour::FlyAway()
{
    Tween::MoveY(Node(), kOutOfSightY, BlessSpeed).Eased(Ease::InQuad).OnComplete([this] { Node().SetActive(false); });
}

}  // namespace game::throw_halo
