/*
 * Passes a finger's press and release on to listeners, raising two events for each in a fixed
 * order.
 */
#include "game/minigames/coin_push/rules/bonus_game_input_manager.h"

namespace game::coin_push {

void BonusGameInputManager::OnObjectSelected(const engine::PointerEvent& pointer)
{
    OnSelected.Raise(pointer);
    OnFirstClick.Raise();
}

void BonusGameInputManager::OnObjectReleased(const engine::PointerEvent& pointer)
{
    OnRelease.Raise(pointer);
    OnObjectEndDrag.Raise(pointer);
}

}  // namespace game::coin_push
