#include "game/minigames/judge_the_soul/rules/swipe_hint.h"

namespace game::judge_the_soul {
namespace {

/// The hand waits until the first soul has arrived.
constexpr float kHintDelay = 1;
constexpr float kDoublePeriod = 4;
constexpr float kFirstGestureSeconds = 2.1f;
constexpr float kGestureGap = 0.1f;
constexpr float kSecondGestureSeconds = 1.1f;

}  // namespace

void SwipeHint::Tutorial_Start_Horizontal()
{
    EasyTutorialHandler->ShowTutorial(kHorizontal, kHintDelay);
}

void SwipeHint::Tutorial_Start_Vertical()
{
    EasyTutorialHandler->ShowTutorial(kVertical, kHintDelay);
}

void SwipeHint::Tutorial_Start_Double()
{
    _repeat = engine::Tween::Repeat(Node(), 0, kDoublePeriod,
                                    [this] { StartRoutine(*this, Tutorial_Double_InvokeRepeating()); });
}

void SwipeHint::Tutorial_Stop()
{
    _repeat.Cancel();
    // A pass under way is cut short, or the hand would come back over a player who has begun.
    StopAllRoutines(*this);
    EasyTutorialHandler->Finish();
}

engine::Routine SwipeHint::Tutorial_Double_InvokeRepeating()
{
    co_await engine::Seconds(kHintDelay);
    EasyTutorialHandler->ShowTutorial(kDoubleVertical, 0);
    co_await engine::Seconds(kFirstGestureSeconds);
    EasyTutorialHandler->Finish();
    co_await engine::Seconds(kGestureGap);
    EasyTutorialHandler->ShowTutorial(kDoubleHorizontal, 0);
    co_await engine::Seconds(kSecondGestureSeconds);
    EasyTutorialHandler->Finish();
}

}  // namespace game::judge_the_soul
