/*
 * Passes the turning points of an escape on to the yard's thief, guards, key and door.
 */
#include "game/minigames/stealth_master/rules/stealth_level_manager.h"

#include "engine/motion/tween.h"
#include "game/art/effects/effects.h"

namespace game::stealth_master {
namespace {

constexpr float kKeyShrinkSeconds = 0.3f;

}  // namespace

void StealthLevelManager::Initialize()
{
    ThiefBehaviour->Initialize();
    ThiefMovementController->Initialize();
    for (const auto& police : Polices) {
        police->Initialize();
    }
}

void StealthLevelManager::TakeKey()
{
    // Switched off at once, so the shrinking key cannot be taken twice.
    KeyCollider->SetEnabled(false);
    engine::Node& key = KeyCollider->Node();
    art::PlayEffect(Node(), art::Effect::Sparkles, key.Position());
    engine::Tween::Scale(key, engine::Vec3(0), kKeyShrinkSeconds).Eased(Curve).OnComplete([collider = KeyCollider] {
        collider->Node().SetActive(false);
    });
}

void StealthLevelManager::Busted()
{
    // Puts the thief in Busted mode first, so another radar that touches him finds nobody to
    // catch.
    ThiefMovementController->PlayBustedSequence();
    for (const auto& police : Polices) {
        police->CancelPolice();
    }
    ThiefBehaviour->PlayerBusted();
}

void StealthLevelManager::UnlockDoor()
{
    ThiefMovementController->PlayCompletedSequence(*ExitPoint);
    // The walk out leaves the thief's mode unchanged; the cancelled radars are what keep him from
    // being caught on his way.
    for (const auto& police : Polices) {
        police->CancelPolice();
    }
    EnvironmentAnimator->SetTrigger("Completed");
}

}  // namespace game::stealth_master
