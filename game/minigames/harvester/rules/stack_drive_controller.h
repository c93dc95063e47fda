#pragma once

#include <optional>

#include "engine/motion/routine.h"
#include "engine/scene/template.h"
#include "game/minigames/shared/finish_position_checker.h"
#include "game/minigames/shared/runner.h"

namespace game::harvester {

class Player;

/// The mini-game: nothing in it can be lost, and the restart button stays.
class StackDriveMiniGameManager final : public RunnerManager {
public:
    bool IsHeavenGame() const override { return false; }
};

/// The root of one variant's figures and finish.
class Level : public engine::Component {
public:
    /// A pick counts while the load is a multiple of this, so anything but 1 lets only the first count.
    int CollectedMod = 1;
    /// Every so many picks, one pays.
    int ScoreMod = 1;
};

/// Keeps the camera behind the vehicle, without swerving with it.
class CameraController final : public RunnerCameraFollow {};

/// Runs one harvest, from the first press to the weighing.
class StackDriveController : public RunnerController {
public:
    static inline engine::Ref<StackDriveController> Instance;

    engine::Ref<harvester::Player> Player;
    engine::Ref<harvester::CameraController> CameraController;
    engine::Ref<game::FinishPositionChecker> FinishPositionChecker;
    engine::Ref<engine::Node> ChartIndicator;
    /// The vehicle parks by way of the first, at the second.
    engine::Ref<engine::Node> TractorPos1;
    engine::Ref<engine::Node> TractorPos2;
    /// From where the chart is watched.
    engine::Ref<engine::Node> CameraPos1;
    std::vector<engine::Template<Level>> Levels;
    engine::Ref<Level> CurrentLevel;
    int CurrentScoreMultiplier = 1;
    /// The figures cut.
    int TotalCounter = 0;
    /// The harvest has been paid for.
    engine::Event<> Weighed;

    void Init(int levelIndex) override;
    /// Pays in hell money if secondary, else in heaven money. A praise banner comes with it only if the last is some
    /// seconds past, or if it crowns the run: picks come a few a second, and banners one after another would hide the
    /// road ahead.
    void GetScore(int score, bool secondaryScore, bool crowning = false);
    void Finish() { Manager->FinishMiniGame(true); }

protected:
    void OnCreate() override { Instance = this; }

private:
    engine::Routine AwaitFirstPress();

    /// When the last praise banner was asked for, in scaled seconds.
    std::optional<double> _lastBanner;
};

}  // namespace game::harvester
