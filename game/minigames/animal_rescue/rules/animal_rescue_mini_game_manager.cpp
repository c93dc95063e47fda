/*
 * Picks the yard to play and switches it on, and on a win pays first and ends the game a moment
 * later.
 */
#include "game/minigames/animal_rescue/rules/animal_rescue_mini_game_manager.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "game/minigames/animal_rescue/rules/animal_rescue_level_behaviour.h"

namespace game::animal_rescue {

void AnimalRescueMiniGameManager::CompleteLevel()
{
    GainScore(kReward, FeedbackType::SmallAndLargeFeedback);
    engine::Tween::After(Node(), kFinishDelay, [this] { FinishMiniGame(true); });
}

void AnimalRescueMiniGameManager::InitializeMiniGame(int levelIndex)
{
    if (LevelsList.empty()) {
        engine::Log::Error("The animal rescue has no yard to play");
        return;
    }
    const int count = static_cast<int>(LevelsList.size());
    // The remainder wraps any index into the list: with 3 yards, 7 gives 1 and -4 also gives 1.
    CurrentLevel = LevelsList.at(static_cast<std::size_t>(std::abs(levelIndex % count)));
    CurrentLevel->Node().SetActive(true);
    IsMoveAllowed = true;
}

}  // namespace game::animal_rescue
