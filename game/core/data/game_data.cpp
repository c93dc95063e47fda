#include "game/core/data/game_data.h"

#include "game/core/data/saved_values.h"

namespace game {

using sdk::UserData;

void GameData::Load()
{
    // The third key opens the chest room and is spent at once, so no run starts with it.
    constexpr int kMostKeysKept = 2;
    _currentLevel = LoadUpTo(LEVELKEY, kHighestSavedIndex);
    _score = UserData::LoadOrDefault(SCOREKEY, 0);
    _secondaryScore = UserData::LoadOrDefault(SECONDARYSCOREKEY, 0);
    _currentKeyCount = LoadUpTo(REWARDEDKEYKEY, kMostKeysKept);
    _vibration = UserData::LoadOrDefault(VIBRATIONKEY, 1) != 0;
}

void GameData::SetCurrentLevel(int index)
{
    UserData::Save(LEVELKEY, _currentLevel = index);
}

void GameData::SetScore(int score)
{
    UserData::Save(SCOREKEY, _score = score);
}

void GameData::SetSecondaryScore(int score)
{
    UserData::Save(SECONDARYSCOREKEY, _secondaryScore = score);
}

void GameData::SetCurrentKeyCount(int count)
{
    UserData::Save(REWARDEDKEYKEY, _currentKeyCount = count);
}

void GameData::SetVibration(bool on)
{
    _vibration = on;
    UserData::Save(VIBRATIONKEY, on ? 1 : 0);
}

}  // namespace game
