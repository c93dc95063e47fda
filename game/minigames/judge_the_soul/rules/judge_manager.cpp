#include "game/minigames/judge_the_soul/rules/judge_manager.h"

#include "game/face/mini_game_services.h"

namespace game::judge_the_soul {

void JudgeManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    _levelIndex = miniGameLevelIndex;
    // Both twins follow the heaven twin's setting, so that the gesture never changes from one level to the next.
    const MiniGameConfig* settings = MiniGameServices::Current().GetMiniGameConfig(MiniGameTypes::HeavenOrHell);
    Controller->ChooseInput(settings != nullptr && settings->contains("Input") ? settings->at("Input") : "");
}

void JudgeManager::OnJustAfterMiniGameActivated()
{
    Controller->Init(_levelIndex);
    StartMiniGame();
}

}  // namespace game::judge_the_soul
