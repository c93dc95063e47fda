/*
 * Strengthens gravity while the mini-game is active and then restores it.
 */
#include "game/minigames/stack_hell/rules/stack_hell_manager.h"

#include "engine/physics/physics.h"

namespace game::stack_hell {

void StackHellMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    // Read before it is scaled, or the strengthened gravity would be the one restored.
    _defaultGravity = engine::Physics::Gravity();
    engine::Physics::SetGravity(_defaultGravity * kGravityFactor);
    RunnerManager::OnJustBeforeMiniGameActivated(miniGameLevelIndex);
}

void StackHellMiniGameManager::OnJustBeforeMiniGameDeActivated()
{
    engine::Physics::SetGravity(_defaultGravity);
}

}  // namespace game::stack_hell
