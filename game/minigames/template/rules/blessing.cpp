/*
 * Turns a touch into a win, listening for touches only while the component is enabled. The touch
 * starts the cheer, haptic and pay at once, and a delayed call finishes the level.
 */
#include "game/minigames/template/rules/blessing.h"

#include "engine/motion/tween.h"
#include "game/art/characters/figure.h"
#include "game/face/input_event_handler.h"
#include "game/face/mini_game_manager.h"
#include "game/face/vibration_manager.h"

namespace game::minigame_template {

void Blessing::OnEnable()
{
    Input->PointerDowned.Add(this, &Blessing::OnPointerDown);
}

void Blessing::OnDisable()
{
    Input->PointerDowned.RemoveAll(this);
}

void Blessing::OnPointerDown(const engine::PointerEvent& /*pointer*/)
{
    // The exchange returns the old value, so a tap during the cheer leaves here without paying
    // again.
    if (std::exchange(_isGiven, true)) {
        return;
    }
    Angel->Play(art::Move::Cheer);
    VibrationManager::Vibrate(HapticPreset::Success);
    Manager->GainScore(Layout.Pay);
    engine::Tween::After(Node(), Layout.CheerSeconds, [manager = Manager] { manager->FinishMiniGame(true); });
}

}  // namespace game::minigame_template
