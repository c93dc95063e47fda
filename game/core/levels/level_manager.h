#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "game/core/levels/level_data.h"
#include "game/face/feedback_type.h"

namespace game {

/// Plays the levels in an endless sequence, and keeps the record of the one being played.
class LevelManager : public engine::Component {
public:
    /// The record of the running level.
    struct SessionData {
        LevelIDs CurrentLevelID{};
        /// Counts from 0 and only grows, however often the list has wrapped around.
        int CurrentLevelIndex = 0;
        MiniGameTypes MiniGameType = MiniGameTypes::HeavenOrHell;
        int MiniGameLevelIndex = 0;
        /// The saved heaven and hell money, plus what this level has earned so far.
        int Score = 0;
        int SecondaryScore = 0;
        bool IsPrimaryMoneyBubbledLevel = false;
        bool IsSecondaryMoneyBubbledLevel = false;
        bool IsKeyUsingLevel = false;
        bool HasPlayedThisMiniGameBefore = false;
        std::string GameDescription;
        /// The game letters: "AC" for the level "ACb".
        std::string GameType;

        /// The number that the player sees.
        int LevelNumber() const { return CurrentLevelIndex + 1; }
        std::string LevelTag() const { return NameOf(CurrentLevelID); }
    };

    /// A new session record is in place; the host answers by starting the mini-game.
    static inline engine::Event<> LevelDataLoaded;
    static inline engine::Event<> LevelSessionStarted;
    /// The mini-game has finished, won or lost, and is gone.
    static inline engine::Event<bool> LevelSessionCompleted;
    /// Comes before anything else of a restart.
    static inline engine::Event<> LevelRestarted;
    /// The mini-game's gains of heaven and hell money, once they are in the session.
    static inline engine::Event<int, FeedbackType> Scored;
    static inline engine::Event<int, FeedbackType> SecondaryScored;
    /// Changes that were saved at once (a chest, a bubble, a purchase), and whether a loss gets a label.
    static inline engine::Event<int, bool, FeedbackType> NonMiniGameRelatedScoreUpdated;
    static inline engine::Event<int, bool, FeedbackType> NonMiniGameRelatedSecondaryScoreUpdated;

    explicit LevelManager(std::vector<LevelData> levels) : _levels(std::move(levels)) {}

    /// False until the first level has been loaded.
    static bool HasSession();
    /// The same object through all loads. Throws std::logic_error before the first.
    static const SessionData& Session();

    /// Orders the levels and loads the saved one, whose mini-game has started when this returns.
    void Initialize();
    void LoadLevel(int levelIndex);
    void LoadNextLevel();

private:
    void OnUpdate() override;
    engine::Routine WaitForConnectionThenAdvertise();
    engine::Routine ShowInterstitial();
    void Subscribe();
    void Restart();
    void OnRestartClicked();
    void OnMiniGameStarted(MiniGameTypes type);
    void OnMiniGameFinished(MiniGameTypes type, bool success);
    void OnLevelSessionCompleted(bool success);

    std::vector<LevelData> _levels;
    int _framesSinceHeapTrim = 0;
};

}  // namespace game
