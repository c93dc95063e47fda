/*
 * Runs the queue as a loop of timed steps. GoToNext calls the next soul forward and, after the
 * walk, opens the controls; JudgeControl stores the finger's value, which OnUpdate turns into a
 * preview each frame. A send-off routine pays for the soul, plays its departure and calls GoToNext
 * again, until an empty queue finishes the minigame. CurrentCharacter is set before the page
 * turns, because the book and both previews read it.
 */
#include "game/minigames/judge_the_soul/rules/game_play_controller.h"

#include "engine/motion/tween.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/judge_the_soul/rules/book.h"
#include "game/minigames/judge_the_soul/rules/heaven_controller.h"
#include "game/minigames/judge_the_soul/rules/hell_gate_controller.h"
#include "game/minigames/judge_the_soul/rules/judge_controller.h"

namespace game::judge_the_soul {
namespace {

using engine::Seconds;
using engine::Tween;

constexpr int kMoneyPerMark = 10;
constexpr int kMoneyForUnknown = 50;

constexpr float kWalkSeconds = 1;
/// The page turns while the soul takes its last steps.
constexpr float kFlipDelay = 0.6f;

/// The wings finish opening before the feet leave the ground.
constexpr float kTakeOffDelay = 0.7f;
constexpr float kAscent = 6;
constexpr float kAscentSeconds = 0.7f;
constexpr float kGoneUpSeconds = 0.75f;
constexpr float kAfterHeavenSeconds = 0.2f;

constexpr float kDescent = 3;
constexpr float kDescentSeconds = 0.5f;
constexpr float kGoneDownSeconds = 1;
/// Long enough for the trapdoor to shut before the next soul steps on it.
constexpr float kAfterHellSeconds = 0.6f;

// Multiplying kUnknown would give -10, so it has a price of its own; four marks give 40.
int MoneyFor(int points)
{
    return points == kUnknown ? kMoneyForUnknown : points * kMoneyPerMark;
}

}  // namespace

void GamePlayController::GamePlay_Start(const JudgeLevel& level)
{
    AllCharacters = level.Characters;
    CharactersRemain.assign(AllCharacters.begin(), AllCharacters.end());
    GoToNext();
}

void GamePlayController::GoToNext()
{
    if (CharactersRemain.empty()) {
        Controller->Finish();
        return;
    }
    // Moves the queue before the front is popped, so that the soul to be judged takes place 0 and
    // is the one that greets.
    CharactersForward();
    CurrentCharacter = CharactersRemain.front();
    CharactersRemain.pop_front();
    Tween::After(Node(), kFlipDelay, [this] { Book->Flip(); });
    Tween::After(Node(), kWalkSeconds, [this] { Judge_Start(); });
}

void GamePlayController::CharactersForward()
{
    for (std::size_t place = 0; place < CharactersRemain.size(); ++place) {
        CharactersRemain[place]->Move(QueuePoints.at(place)->Position(), kWalkSeconds, place == 0);
    }
}

void GamePlayController::Judge_Start()
{
    Controller->Control_Enabled();
    // Clears the value left from the previous soul, so no preview is written until the finger
    // gives one.
    JudgeControl(0);
}

void GamePlayController::Judge_Stop()
{
    Controller->Control_Disabled();
    // Without this, OnUpdate would keep writing the last preview over the send-off's animation.
    _isJudgementStart = false;
}

void GamePlayController::JudgeControl(float value)
{
    _isJudgementStart = true;
    _judgeValue = value;
}

void GamePlayController::OnUpdate()
{
    if (_isJudgementStart && _judgeValue != 0) {
        // At -0.4 heaven gets 0.4 and hell gets 0, so crossing the middle takes back the other
        // side's preview.
        Heaven->Control(engine::Clamp01(-_judgeValue), *CurrentCharacter);
        Hell->Control(engine::Clamp01(_judgeValue), *CurrentCharacter);
    }
}

void GamePlayController::ResetHellAndHeaven()
{
    _isJudgementStart = false;
    Hell->Control(0, *CurrentCharacter);
    Heaven->Control(0, *CurrentCharacter);
}

void GamePlayController::SendTo_Heaven()
{
    StartRoutine(*this, SendTo_HeavenLate());
}

void GamePlayController::SendTo_Hell()
{
    StartRoutine(*this, SendTo_HellLate());
}

engine::Routine GamePlayController::SendTo_HeavenLate()
{
    const engine::Ref<Character> soul = CurrentCharacter;
    // Tested against 0 rather than for being positive, so that kUnknown still pays its 50.
    if (soul->DeedPoint != 0) {
        Controller->Manager->GainScore(MoneyFor(soul->DeedPoint), FeedbackType::SmallAndLargeFeedback);
    }
    Heaven->Open(*soul);
    co_await Seconds(kTakeOffDelay);

    Tween::MoveY(soul->Node(), soul->Node().Position().y + kAscent, kAscentSeconds);
    co_await Seconds(kGoneUpSeconds);

    soul->Node().SetActive(false);
    Heaven->Close();
    co_await Seconds(kAfterHeavenSeconds);
    GoToNext();
}

engine::Routine GamePlayController::SendTo_HellLate()
{
    const engine::Ref<Character> soul = CurrentCharacter;
    if (soul->SinPoint != 0) {
        Controller->Manager->GainSecondaryScore(MoneyFor(soul->SinPoint), FeedbackType::SmallAndLargeFeedback);
    }
    Hell->Open();
    Tween::MoveLocalY(soul->Node(), soul->Node().LocalPosition().y - kDescent, kDescentSeconds);
    soul->Fall();
    co_await Seconds(kGoneDownSeconds);

    // The drop takes 0.5 s of the 1 s wait, so the gate closes only after the soul has gone
    // through.
    Hell->Close();
    soul->Node().SetActive(false);
    co_await Seconds(kAfterHellSeconds);
    GoToNext();
}

}  // namespace game::judge_the_soul
