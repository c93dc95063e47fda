/*
 * Times one exchange between the duellists through triggers, buzzes and effects. SlapController
 * lowers the hearts first, then starts AnimateSlap with the zone's key and waits until
 * AnimationFinished is true again. Both sides' blows go through Strike, which is given the health
 * already lowered, so that the last blow knocks its target down. Celebrate and Recover are called
 * by SlapController once an exchange has ended.
 */
#include "game/minigames/slap_duel/rules/characters_controller.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/slap_duel/rules/indicator.h"
#include "game/minigames/slap_duel/rules/slap_controller.h"

namespace game::slap_duel {
namespace {

// The beats of each exchange, in seconds.
constexpr float kGreenReach = 0.2f;
// SlapMove is given the same two reaches in duellists.cpp; they must agree, or the blow shows
// before or after the swing lands.
constexpr float kYellowReach = 0.4f;
constexpr float kDodge = 0.1f;
constexpr float kWhiff = 1.5f;
constexpr float kAfterBlow = 2;

// How a blow looks: the stars' size by its strength, and the white flash on the face that fades.
constexpr float kHardBlow = 1.5f;
constexpr float kLightBlow = 0.9f;
constexpr float kFlashSeconds = 0.45f;
constexpr float kFlashStrength = 0.75f;
constexpr float kFaceHeight = 1.55f;
/// Low and small enough that none of it flies up into the HUD.
constexpr float kConfettiHeight = 0.9f;
constexpr float kConfettiScale = 0.7f;

}  // namespace

// The key is taken by value, so that the routine holds its own copy across its waits.
engine::Routine CharactersController::AnimateSlap(std::string key)
{
    AnimationFinished = false;
    if (key == kGreenKey) {
        VibrationManager::Vibrate(HapticPreset::Success);
        PlayerAnimator->SetTrigger(kSlapGreen);
        co_await engine::Seconds(kGreenReach);
        VibrationManager::Vibrate(HapticPreset::Warning);
        Strike(*Enemy, *EnemyAnimator, kDamageGreen, Controller->EnemyHealth(), kHardBlow);
    } else if (key == kYellowKey) {
        VibrationManager::Vibrate(HapticPreset::HeavyImpact);
        PlayerAnimator->SetTrigger(kSlapYellow);
        co_await engine::Seconds(kYellowReach);
        VibrationManager::Vibrate(HapticPreset::HeavyImpact);
        Strike(*Enemy, *EnemyAnimator, kDamageYellow, Controller->EnemyHealth(), kLightBlow);
    } else {
        // Any other key is a miss: the enemy dodges, and the player's swing starts 0.1 s later.
        // The counter-blow lands 0.1 + 1.5 + 0.2 = 1.8 s into the routine.
        VibrationManager::Vibrate(HapticPreset::Failure);
        EnemyAnimator->SetTrigger(kDamageRed);
        co_await engine::Seconds(kDodge);
        VibrationManager::Vibrate(HapticPreset::HeavyImpact);
        PlayerAnimator->SetTrigger(kSlapRed);
        art::PlayEffect(*Node().Parent(), art::Effect::Puff, Enemy->Node().Position() + engine::kUp * kFaceHeight);
        co_await engine::Seconds(kWhiff);
        EnemyAnimator->SetTrigger(kSlapGreen);
        co_await engine::Seconds(kGreenReach);
        VibrationManager::Vibrate(HapticPreset::Warning);
        Strike(*Player, *PlayerAnimator, kDamageGreen, Controller->CharacterHealth(), kHardBlow);
    }
    // Leaves the struck side time to reel or fall before SlapController goes on.
    co_await engine::Seconds(kAfterBlow);
    AnimationFinished = true;
}

void CharactersController::Strike(art::Figure& struck, engine::Animator& animator, const char* damage, int health,
                                  float force)
{
    // Health can be below zero here: a player with 1 heart who loses 2 arrives with -1.
    animator.SetTrigger(health <= 0 ? kDamageKnocked : damage);
    engine::Node& level = *Node().Parent();
    const engine::Vec3 face = struck.Node().Position() + engine::kUp * kFaceHeight;
    art::PlayEffect(level, art::Effect::Hit, face, {.Scale = force});
    // Of the two forces in use, only the hard 1.5 reaches this bound; the light 0.9 gets stars
    // without sparkles.
    if (force >= kHardBlow) {
        art::PlayEffect(level, art::Effect::Sparkles, face, {.Scale = force});
    }
    engine::Tween::Value(
        struck.Node(), kFlashStrength, 0, kFlashSeconds,
        [figure = engine::Ref(struck)](float strength) { figure->SetFlash(engine::kWhite.WithAlpha(strength)); })
        .OwnedBy(struck);
}

void CharactersController::Celebrate()
{
    PlayerAnimator->SetTrigger(kCheer);
    art::PlayEffect(*Node().Parent(), art::Effect::Confetti, Player->Node().Position() + engine::kUp * kConfettiHeight,
                    {.Scale = kConfettiScale});
}

void CharactersController::Recover()
{
    PlayerAnimator->SetTrigger(kIdle);
    art::PlayEffect(*Node().Parent(), art::Effect::Sparkles, Player->Node().Position() + engine::kUp * kFaceHeight);
}

}  // namespace game::slap_duel
