#pragma once

#include <vector>

#include "engine/motion/routine.h"
#include "engine/scene/template.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game::border_gate {

class BorderHeavenCharacter;
class BorderHeavenLevel;
class BorderHeavenMiniGameManager;
class ButtonController;
class HeavenController;
class HellController;
class QueueController;
class XrayController;

/// Runs the border: brings each soul up to be examined, hears the verdict, and ends the level after the last soul.
class BorderHeavenController : public engine::Component {
public:
    /// What a right verdict pays.
    static constexpr int kPay = 20;

    static inline engine::Ref<BorderHeavenController> Instance;

    engine::Ref<BorderHeavenMiniGameManager> Manager;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<border_gate::QueueController> QueueController;
    engine::Ref<border_gate::HellController> HellController;
    engine::Ref<border_gate::HeavenController> HeavenController;
    engine::Ref<border_gate::XrayController> XrayController;
    engine::Ref<ButtonController> HellButtonController;
    engine::Ref<ButtonController> HeavenButtonController;
    engine::Ref<engine::Node> CorrectFeedback;
    engine::Ref<engine::Node> WrongFeedback;
    std::vector<engine::Ref<engine::Node>> TextBalloons;
    float WaitDurationCharacterMove = 0.7f;
    float WaitDurationActivateButtons = 0.1f;
    std::vector<engine::Template<BorderHeavenLevel>> Levels;

    /// The last verdict's soul has finished moving, and the next may come.
    bool IsQueueReady = false;

    void Init(int levelIndex);
    void OnButtonClick(bool isHeaven);
    void Buttons_Enabled();
    void Buttons_Disabled();
    void TextBalloon_Activate(int index);
    void TextBalloon_Deactivate();
    void ScoreHeaven(int score);
    void ScoreHell(int score);
    /// Shows the mark of a right or a wrong verdict.
    void ShowMark(bool isCorrect);

    /// Counts the verdicts given, so that a delayed call can tell whether one came after it was made.
    int Verdicts() const { return _verdicts; }
    engine::Ref<BorderHeavenCharacter> CurrentCharacter() const { return _currentCharacter; }

protected:
    void OnCreate() override { Instance = this; }

private:
    engine::Routine Opening();
    engine::Routine NextCharacter();
    void Examine();

    engine::Ref<BorderHeavenLevel> _currentLevel;
    engine::Ref<BorderHeavenCharacter> _currentCharacter;
    engine::Ref<engine::Node> _currentTextBalloon;
    int _verdicts = 0;
};

}  // namespace game::border_gate
