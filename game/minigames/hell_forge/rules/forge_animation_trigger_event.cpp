/*
 * Turns the events of the forge's animation into their effects: the lava stream goes out, the
 * device vibrates, and the reward is paid with the win following half a second later.
 */
#include "game/minigames/hell_forge/rules/forge_animation_trigger_event.h"

#include "engine/motion/tween.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/hell_forge/rules/lava_pot_controller.h"

namespace game::hell_forge {

void ForgeAnimationTriggerEvent::StopEmitting()
{
    Controller->StopEmitting();
}

void ForgeAnimationTriggerEvent::TriggerVibration(HapticPreset type)
{
    VibrationManager::Vibrate(type);
}

void ForgeAnimationTriggerEvent::FinishGame()
{
    if (std::exchange(_isFinished, true)) {
        return;
    }
    Manager->GainSecondaryScore(kReward, FeedbackType::SmallAndLargeFeedback);
    // The callback holds its own reference to the manager and needs nothing of this component.
    engine::Tween::After(Node(), kFinishDelay, [manager = Manager] { manager->FinishMiniGame(true); });
}

}  // namespace game::hell_forge
