/*
 * Takes a caught character out of its level: Depart marks it, RemoveCharacter drops it from the
 * list, and then Taken tells the listeners.
 */
#include "game/minigames/pit_and_portal/rules/crowd.h"

#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"

namespace game::pit_and_portal {
namespace {

constexpr float kSuccessHapticDelay = 0.3f;
constexpr float kDestructionDelay = 0.5f;

}  // namespace

void CrowdMember::CheckForStandUp()
{
    if (!IsFalling) {
        ReturnToIdle();
    }
}

void CrowdMember::Depart()
{
    _hasDeparted = true;
    LevelParent->RemoveCharacter(*this);
    // Raised after the removal, since OpeningManager tests whether Characters is empty.
    Taken.Raise();
}

void CrowdLevel::RemoveCharacter(CrowdMember& character)
{
    std::erase(Characters, engine::Ref(character));
    engine::Node& body = character.Node();
    engine::Tween::After(Node(), kSuccessHapticDelay, [] { VibrationManager::Vibrate(HapticPreset::Success); });
    // The delay keeps the body valid for Taken's listeners.
    engine::Tween::After(body, kDestructionDelay, [&body] { body.Destroy(); });
}

}  // namespace game::pit_and_portal
