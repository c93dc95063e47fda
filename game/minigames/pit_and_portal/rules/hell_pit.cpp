/*
 * Lets demons drop by switching off their contact with the ground while they are inside the pit's
 * trigger. Entry starts the falling animation, staying marks the demon as falling, and exit
 * restores both the ground and the idle pose. A fall becomes final at the border below the floor,
 * which calls OnFall.
 */
#include "game/minigames/pit_and_portal/rules/hell_pit.h"

#include "engine/physics/physics.h"
#include "game/face/vibration_manager.h"

namespace game::pit_and_portal {
namespace {

constexpr float kRumbleIntensity = 0.9f;
constexpr float kRumbleSharpness = 0.05f;
constexpr float kRumbleSeconds = 0.5f;

}  // namespace

void ObstaclesBehaviour::ReturnToIdle()
{
    IsFalling = false;
    Animator->SetTrigger("Idle");
}

void ObstaclesBehaviour::OnFall()
{
    // Its body lingers for a moment, and may well meet the border again.
    if (HasDeparted()) {
        return;
    }
    VibrationManager::StopAllHaptics();
    VibrationManager::ContinuousHaptic(kRumbleIntensity, kRumbleSharpness, kRumbleSeconds);
    // Leaving the pit's trigger on the way down may have cleared this through ReturnToIdle.
    IsFalling = true;
    Depart();
}

void HellPitBehaviour::OnTriggerEnter(engine::Collider& other)
{
    if (auto* demon = other.Node().TryGet<ObstaclesBehaviour>(); demon != nullptr && !demon->IsFalling) {
        demon->FallToPit();
        engine::Physics::IgnoreCollision(other, *GroundCollider);
        ShowCatch();
    }
}

void HellPitBehaviour::OnTriggerStay(engine::Collider& other)
{
    if (auto* demon = other.Node().TryGet<ObstaclesBehaviour>()) {
        demon->IsFalling = true;
    }
}

void HellPitBehaviour::OnTriggerExit(engine::Collider& other)
{
    if (auto* demon = other.Node().TryGet<ObstaclesBehaviour>()) {
        demon->ReturnToIdle();
    }
    // Without this, a demon that the pit has slid past would sink through the floor.
    engine::Physics::IgnoreCollision(other, *GroundCollider, false);
    ShowNoCatch();
}

void HellPitBorderBehaviour::OnTriggerEnter(engine::Collider& other)
{
    if (auto* demon = other.Node().TryGet<ObstaclesBehaviour>()) {
        _hellPit->BurstParticle->Play();
        demon->OnFall();
    }
}

}  // namespace game::pit_and_portal
