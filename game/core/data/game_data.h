/*
 * Keeps the saved numbers in memory and copies them to the user data store: Load fills the fields,
 * the getters read only the fields, and a setter writes both. Before Load the getters give the
 * defaults.
 */
#pragma once

namespace game {

/// The player's progress, money and settings. Every change is saved at once.
class GameData {
public:
    static constexpr const char* LEVELKEY = "__FISHLEVELSAVEKEY__";
    static constexpr const char* SCOREKEY = "__SCORESAVEKEY__";
    static constexpr const char* SECONDARYSCOREKEY = "__SECONDARYSCOREKEY__";
    static constexpr const char* REWARDEDKEYKEY = "__REWARDEDKEYKEY__";
    static constexpr const char* VIBRATIONKEY = "__VIBRATIONKEY__";

    // A level or key count out of range is read as 0: a saved key count of 3 is above the limit of
    // 2 and loads as 0.
    void Load();

    int CurrentLevel() const { return _currentLevel; }
    int Score() const { return _score; }
    int SecondaryScore() const { return _secondaryScore; }
    int CurrentKeyCount() const { return _currentKeyCount; }
    bool Vibration() const { return _vibration; }

    void SetCurrentLevel(int index);
    void SetScore(int score);
    void SetSecondaryScore(int score);
    void SetCurrentKeyCount(int count);
    void SetVibration(bool on);

private:
    int _score = 0;
    int _secondaryScore = 0;
    int _currentLevel = 0;
    int _currentKeyCount = 0;
    bool _vibration = true;
};

}  // namespace game
