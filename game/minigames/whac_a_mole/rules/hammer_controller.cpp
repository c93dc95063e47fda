/*
 * Brings the hammer down on a chosen hole and passes its touch on to the hole it reaches.
 * SlamHammer sets _isHit, which turns away further slams until DisableHammer clears it.
 */
#include "game/minigames/whac_a_mole/rules/hammer_controller.h"

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/whac_a_mole/rules/monster_hole.h"

namespace game::whac_a_mole {

void HammerController::OnCreate()
{
    _animator = Node().Get<engine::Animator>();
}

void HammerController::SlamHammer(const engine::Node& holePoint)
{
    if (_isHit) {
        return;
    }
    _isHit = true;
    _targetPosition = holePoint.Position();
    // The hammer keeps its own height and takes only x and z from the hole.
    _targetPosition.y = Node().Position().y;
    Node().SetPosition(_targetPosition);
    _animator->SetEnabled(true);
    _animator->Play("HammerDown");
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
    engine::Node& view = Camera->Node();
    engine::Tween::MoveY(view, view.Position().y + kJoltHeight, kJoltSeconds).Eased(engine::Ease::Shake);
}

void HammerController::DisableHammer()
{
    _isHit = false;
    _animator->SetEnabled(false);
    Node().SetActive(false);
}

void HammerController::OnTriggerEnter(engine::Collider& other)
{
    // The collider may belong to the pit or to the monster below it in the tree, so the hole is
    // sought among the parents.
    if (MonsterHole* hole = other.Node().FindInParents<MonsterHole>()) {
        hole->PlayAnimation(HoleAnimation::Hit);
        VibrationManager::Vibrate(HapticPreset::MediumImpact);
    }
}

}  // namespace game::whac_a_mole
