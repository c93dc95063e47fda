/*
 * Keeps the row of waiting halos and the single flying halo in step. A throw turns control off and
 * swaps a halo of the row for the flying one; either ending hides that again. Control returns when
 * the row has slid.
 */
#include "game/minigames/throw_halo/rules/gameplay_controller.h"

#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/throw_halo/rules/throw_halo_controller.h"
#include "game/minigames/throw_halo/rules/throwed_halo.h"

namespace game::throw_halo {
namespace {

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void GameplayController::OnThrowBegan()
{
    ThrowHaloController& controller = *Controller;
    controller.Control_DeActivate();
    ParabolaThrowedObject->Node().SetActive(true);
    // The same flying halo serves every throw, so the mark of the last one must be cleared.
    ParabolaThrowedObject->IsTriggered = false;
    controller.ObjectToThrowList.at(controller.ThrowCounter)->Node().SetActive(false);
    ThrowBegan.Raise();
}

void GameplayController::OnThrowEnd_Success()
{
    VibrationManager::Vibrate(HapticPreset::Success);
    ParabolaThrowedObject->Node().SetActive(false);
}

void GameplayController::OnThrowEnd_Fail()
{
    PoofEffect(ParabolaThrowedObject->Node().Position());
    VibrationManager::Vibrate(HapticPreset::Failure);
    ParabolaThrowedObject->Node().SetActive(false);
}

void GameplayController::MoveObjectToThrows()
{
    engine::Node& row = *ThrowObjectsParent;
    // The spacing is in the row's own space but the target is a world x, hence the scale: at 0.5,
    // the row moves 0.65.
    engine::Tween::MoveX(row, row.Position().x + kRowSpacing * row.LocalScale().x, kSlideSeconds)
        .OnComplete([controller = Controller] { controller->Control_Activate(); });
}

}  // namespace game::throw_halo
