#pragma once

#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/template.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {
class MiniGameManager;
}

namespace game::judge_the_soul {

class GamePlayController;
class JudgeLevel;
class SwipeHint;
class SwipeInputSystem;

/// Sets up a level, and joins the player's swipes to the judgement.
class JudgeController : public engine::Component {
public:
    static inline engine::Ref<JudgeController> Instance;

    engine::Ref<MiniGameManager> Manager;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<SwipeHint> Hint;
    engine::Ref<GamePlayController> GamePlay;
    /// Each on an inactive node, until it is chosen.
    engine::Ref<judge_the_soul::SwipeInputSystem> DoubleInputHandler;
    engine::Ref<judge_the_soul::SwipeInputSystem> HorizontalInputHandler;
    engine::Ref<judge_the_soul::SwipeInputSystem> VerticalInputHandler;
    std::vector<engine::Template<JudgeLevel>> Levels;

    /// The handler chosen for this level.
    engine::Ref<judge_the_soul::SwipeInputSystem> SwipeInputSystem;
    engine::Event<> TutorialStart;

    /// "H" is horizontal, "D" is either way, and anything else vertical.
    void ChooseInput(std::string_view mode);
    void Init(int levelIndex);
    void Finish();

    // Whether swipes count. Either way, a touch that is already down is ignored from here on.
    void Control_Enabled();
    void Control_Disabled();

protected:
    void OnCreate() override { Instance = this; }
    void OnDisable() override;

private:
    void OnSwipeUp();
    void OnSwipeDown();
    void OnDrag(float dragValue);
    void OnRelease();
    void Tutorial_Stop();

    engine::Ref<JudgeLevel> _currentLevel;
};

using HeavenOrHellController = JudgeController;
using HellOrHeavenController = JudgeController;

}  // namespace game::judge_the_soul
