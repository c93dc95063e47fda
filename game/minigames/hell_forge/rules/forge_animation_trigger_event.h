#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "game/face/vibration_manager.h"

namespace game {
class MiniGameManager;
}

namespace game::hell_forge {

class LavaPotController;

/// Hears the events of the forge's animation, on the animated forge of a level.
class ForgeAnimationTriggerEvent : public engine::Component {
public:
    static constexpr int kReward = 50;
    static constexpr float kFinishDelay = 0.5f;

    engine::Ref<LavaPotController> Controller;
    engine::Ref<MiniGameManager> Manager;

    /// The lava stream goes out.
    void StopEmitting();
    void TriggerVibration(HapticPreset type);
    /// Pays, and ends the level a moment later; only the first call counts, however often the clip plays.
    void FinishGame();

private:
    bool _isFinished = false;
};

/// The mini-game's camera, whose animator stands still until the forging begins.
class HellForgeCamera : public engine::Component {
public:
    void EnableAnimator() { Node().Get<engine::Animator>().SetEnabled(true); }
};

}  // namespace game::hell_forge
