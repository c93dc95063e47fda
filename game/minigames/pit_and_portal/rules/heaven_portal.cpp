/*
 * Moves angels up the light and back down with tweens rather than physics. The portal's trigger
 * starts a rise on entry and a reversal on exit; a rise that completes ends in OnRise, which takes
 * the angel from the crowd. A sinking angel keeps IsFalling set until contact with the floor
 * clears it, and the next CheckForStandUp from its sinking clip then stands it up.
 */
#include "game/minigames/pit_and_portal/rules/heaven_portal.h"

#include "game/face/vibration_manager.h"

namespace game::pit_and_portal {
namespace {

using engine::Tween;
using engine::Vec3;

constexpr Vec3 kRisenScale{0.6f};
constexpr Vec3 kFacingThePlayer{0, -180, 0};
constexpr float kStandUpSeconds = 0.1f;
constexpr float kRumbleIntensity = 0.4f;
constexpr float kRumbleSharpness = 0.2f;
constexpr float kRumbleSeconds = 0.5f;

HeavenPortalObstaclesBehaviour* AngelOf(const engine::Collider& collider)
{
    return collider.Node().TryGet<HeavenPortalObstaclesBehaviour>();
}

}  // namespace

void HeavenPortalObstaclesBehaviour::Initialize()
{
    // Must run while the angel still stands in its place, as both ways back end at these values.
    _initPos = Node().Position();
    _initScale = Node().LocalScale();
}

void HeavenPortalObstaclesBehaviour::RiseToHeaven(Vec3 target)
{
    IsFalling = false;
    Rising = true;
    if (!HolyParticle->IsPlaying()) {
        HolyParticle->Play();
    }
    Animator->SetTrigger("Heaven");
    Travel(target, kRisenScale, RiseSpeed);
    // Attached after Travel, which replaces _moveLean; the ways back set no callback, so they do
    // not count as a rescue.
    _moveLean.OnComplete([this] { OnRise(); });
}

void HeavenPortalObstaclesBehaviour::Reverse()
{
    IsFalling = true;
    Rising = false;
    HolyParticle->Stop();
    Animator->SetTrigger("Hell");
    Travel(_initPos, _initScale, FallSpeed);
}

void HeavenPortalObstaclesBehaviour::ReturnToIdle()
{
    Animator->SetTrigger("Idle");
    Tween::Rotate(Node(), kFacingThePlayer, kStandUpSeconds);
    Travel(_initPos, _initScale, kStandUpSeconds);
}

void HeavenPortalObstaclesBehaviour::Travel(Vec3 position, Vec3 scale, float seconds)
{
    // Both old tweens go first, or a reversal halfway up would have two pulling at the node.
    _scaleLean.Cancel();
    _moveLean.Cancel();
    _scaleLean = Tween::Scale(Node(), scale, seconds);
    _moveLean = Tween::Move(Node(), position, seconds);
}

void HeavenPortalObstaclesBehaviour::OnRise()
{
    Node().SetActive(false);
    VibrationManager::StopAllHaptics();
    VibrationManager::ContinuousHaptic(kRumbleIntensity, kRumbleSharpness, kRumbleSeconds);
    Depart();
    // The angel can still be written to here, as Depart destroys the body only after a delay.
    Rising = false;
}

void HeavenPortalBehaviour::OnSelected(const engine::PointerEvent& pointer)
{
    HoleCollider->SetEnabled(true);
    Opening::OnSelected(pointer);
}

void HeavenPortalBehaviour::OnTriggerEnter(engine::Collider& other)
{
    if (auto* angel = AngelOf(other); angel != nullptr && !angel->Rising) {
        angel->RiseToHeaven(HeavenPointHolder->Position());
        ShowCatch();
    }
}

void HeavenPortalBehaviour::OnTriggerStay(engine::Collider& other)
{
    if (auto* angel = AngelOf(other)) {
        angel->Rising = true;
    }
}

void HeavenPortalBehaviour::OnTriggerExit(engine::Collider& other)
{
    if (auto* angel = AngelOf(other)) {
        angel->Reverse();
    }
    ShowNoCatch();
}

void HeavenPortalBorderBehaviour::OnCollisionEnter(const engine::Collision& collision)
{
    if (auto* angel = AngelOf(collision.Other)) {
        angel->IsFalling = false;
    }
}

}  // namespace game::pit_and_portal
