/*
 * Joins the chosen swipe handler to the judging of souls. ChooseInput has to run before Init,
 * because Init prepares the handler picked there and raises the tutorial event that was subscribed
 * there. After that, Control_Enabled and Control_Disabled attach and detach the four verdict
 * callbacks, which pass swipes, drags and releases on to GamePlay.
 */
#include "game/minigames/judge_the_soul/rules/judge_controller.h"

#include "game/face/mini_game_manager.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/judge_the_soul/rules/game_play_controller.h"
#include "game/minigames/judge_the_soul/rules/swipe_hint.h"
#include "game/minigames/judge_the_soul/rules/swipe_input_system.h"
#include "game/minigames/shared/variants.h"

namespace game::judge_the_soul {
namespace {

/// How a verdict feels in the hand.
struct Rumble {
    float Intensity = 0;
    float Sharpness = 0;
};

constexpr Rumble kHeavenRumble{0.32f, 0.78f};
constexpr Rumble kHellRumble{1, 0.17f};
constexpr float kRumbleSeconds = 0.5f;

void Feel(Rumble rumble)
{
    VibrationManager::ContinuousHaptic(rumble.Intensity, rumble.Sharpness, kRumbleSeconds);
}

}  // namespace

void JudgeController::ChooseInput(std::string_view mode)
{
    if (mode == "H") {
        SwipeInputSystem = HorizontalInputHandler;
        TutorialStart.Add(&*Hint, &SwipeHint::Tutorial_Start_Horizontal);
    } else if (mode == "D") {
        SwipeInputSystem = DoubleInputHandler;
        TutorialStart.Add(&*Hint, &SwipeHint::Tutorial_Start_Double);
    } else {
        SwipeInputSystem = VerticalInputHandler;
        TutorialStart.Add(&*Hint, &SwipeHint::Tutorial_Start_Vertical);
    }
    SwipeInputSystem->Node().SetActive(true);
}

void JudgeController::Init(int levelIndex)
{
    _currentLevel = Instantiate(VariantOf(Levels, levelIndex), Node(), "Level");
    SwipeInputSystem->Init();
    TutorialStart.Raise();
    // This is bound apart from the callbacks in Control_Enabled, so the first touch ends the hint
    // even while swipes do not count.
    SwipeInputSystem->PointerDown.Add(this, &JudgeController::Tutorial_Stop);
    GamePlay->GamePlay_Start(*_currentLevel);
}

void JudgeController::Finish()
{
    Manager->FinishMiniGame(true);
}

void JudgeController::Control_Enabled()
{
    // A finger already down when control returns would otherwise finish its old swipe as a verdict
    // on the next soul. It has to lift and press again.
    SwipeInputSystem->PointEventStarted = false;
    SwipeInputSystem->SwipeUp.Add(this, &JudgeController::OnSwipeUp);
    SwipeInputSystem->SwipeDown.Add(this, &JudgeController::OnSwipeDown);
    SwipeInputSystem->Drag.Add(this, &JudgeController::OnDrag);
    SwipeInputSystem->Release.Add(this, &JudgeController::OnRelease);
}

void JudgeController::Control_Disabled()
{
    SwipeInputSystem->PointEventStarted = false;
    SwipeInputSystem->SwipeUp.RemoveAll(this);
    SwipeInputSystem->SwipeDown.RemoveAll(this);
    SwipeInputSystem->Drag.RemoveAll(this);
    SwipeInputSystem->Release.RemoveAll(this);
}

void JudgeController::OnDisable()
{
    Control_Disabled();
    // The hint's start callback goes first, and then the hint itself is stopped, in case no touch
    // has done so yet.
    TutorialStart.Clear();
    Tutorial_Stop();
}

void JudgeController::OnSwipeUp()
{
    GamePlay->Judge_Stop();
    GamePlay->SendTo_Heaven();
    Feel(kHeavenRumble);
}

void JudgeController::OnSwipeDown()
{
    GamePlay->Judge_Stop();
    GamePlay->SendTo_Hell();
    Feel(kHellRumble);
}

void JudgeController::OnDrag(float dragValue)
{
    GamePlay->JudgeControl(dragValue);
}

void JudgeController::OnRelease()
{
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
    GamePlay->ResetHellAndHeaven();
}

void JudgeController::Tutorial_Stop()
{
    // One touch is enough, so the callback unhooks itself and later touches leave the hint alone.
    SwipeInputSystem->PointerDown.Remove(this, &JudgeController::Tutorial_Stop);
    Hint->Tutorial_Stop();
}

}  // namespace game::judge_the_soul
