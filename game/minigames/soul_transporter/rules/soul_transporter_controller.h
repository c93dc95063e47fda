#pragma once

#include "engine/motion/animator.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/template.h"
#include "game/minigames/shared/finish_position_checker.h"
#include "game/minigames/shared/runner.h"

namespace game::soul_transporter {

class CharacterBehaviour;
class ObjectToStack;

/// The root of one variant's souls, coins, obstacles and finish.
class SoulTransporterLevel : public engine::Component {
public:
    /// The finish scenery, with the trigger "Finish".
    engine::Ref<engine::Animator> FinishAnimator;
    std::vector<engine::Ref<ObjectToStack>> Collectables;
    float CharacterSpeed = 1;
    /// Where the camera watches the souls go up from.
    engine::Ref<engine::Node> CameraFinishPosition;
};

/// Keeps the camera level with the flier as it goes, but not sideways with it, and shakes it at a hit.
class CameraController : public RunnerCameraFollow {
public:
    void Shake();
    /// Stops following, and moves to the target's place and turn.
    void SendCameraTo(const engine::Node& target);

private:
    /// Ends a shake where it began.
    void StopShake();

    engine::Tween _shakeTween;
    engine::Tween _fadeTween;
    engine::Quat _restRotation = engine::kNoRotation;
};

/// Runs one flight, from the first press to the souls' going up.
class SoulTransporterController : public RunnerController {
public:
    static inline engine::Ref<SoulTransporterController> Instance;

    engine::Ref<soul_transporter::CameraController> CameraController;
    engine::Ref<soul_transporter::CharacterBehaviour> CharacterBehaviour;
    engine::Ref<game::FinishPositionChecker> FinishPositionChecker;
    std::vector<engine::Template<SoulTransporterLevel>> Levels;
    engine::Ref<SoulTransporterLevel> CurrentLevel;
    /// Raised once, as the flier lands.
    engine::Event<> Finished;

    void Init(int levelIndex) override;
    /// Only the first call counts: the trigger and the checker may both report the end.
    void Finish();
    void Control_Start();
    void Control_Stop();
    void OnObjectCollect();
    void OnObstacleHit();
    void OnObstaclePass();
    void OnScoreCollect();
    bool IsFinished() const { return _isFinished; }

protected:
    void OnCreate() override { Instance = this; }

private:
    engine::Routine AwaitFirstPress();

    bool _isFinished = false;
};

}  // namespace game::soul_transporter
