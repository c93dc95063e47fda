/*
 * Runs the cycle of one soul after another: step the queue forward, show the balloon, open the
 * scanner and buttons, take a verdict, and wait for the judged soul to leave. The waiting is done
 * in routines, which meet the rest of the code at IsQueueReady: a verdict clears it, and the
 * departing soul sets it again. When the queue returns no soul, the level finishes as won.
 */
#include "game/minigames/border_gate/rules/border_heaven_controller.h"

#include "game/art/effects/effects.h"
#include "game/minigames/border_gate/rules/border_heaven_character.h"
#include "game/minigames/border_gate/rules/border_heaven_mini_game_manager.h"
#include "game/minigames/border_gate/rules/button_controller.h"
#include "game/minigames/border_gate/rules/destinations.h"
#include "game/minigames/border_gate/rules/queue_controller.h"
#include "game/minigames/border_gate/rules/xray_controller.h"
#include "game/minigames/shared/variants.h"

namespace game::border_gate {

using engine::Seconds;

namespace {

/// Where a verdict's sparkles or smoke come from on the soul.
constexpr float kChestHeight = 0.8f;

}  // namespace

// The order matters: the queue needs the level's souls before it can step forward, and Opening
// reads the current soul that the step returns.
void BorderHeavenController::Init(int levelIndex)
{
    _currentLevel = Instantiate(VariantOf(Levels, levelIndex), Node(), "Level");
    QueueController->Init(_currentLevel->Characters);
    _currentCharacter = QueueController->StepForwardAllRemainCharacters();
    StartRoutine(*this, Opening());
}

// With the default times the first balloon appears after 0.7 + 0.1 = 0.8 s, and the buttons come
// on with it.
engine::Routine BorderHeavenController::Opening()
{
    co_await Seconds(WaitDurationCharacterMove + WaitDurationActivateButtons);
    TextBalloon_Activate(_currentCharacter->TextBalloonIndex);
    Examine();
}

void BorderHeavenController::Examine()
{
    _currentCharacter->XrayObjects_Activate(true);
    XrayController->Interaction_SetActive(true);
    Buttons_Enabled();
}

// The count goes up and the flag is cleared before the soul is sent. A queue timer still pending
// from the last step then sees a changed count and leaves the flag alone. Disabling the buttons
// keeps a second press from judging the same soul again.
void BorderHeavenController::OnButtonClick(bool isHeaven)
{
    ++_verdicts;
    IsQueueReady = false;
    XrayController->Interaction_SetActive(false);
    _currentCharacter->XrayObjects_Activate(false);
    Buttons_Disabled();
    TextBalloon_Deactivate();
    if (isHeaven) {
        HeavenController->SendCharacter(*_currentCharacter);
    } else {
        HellController->SendCharacter(*_currentCharacter);
    }
    StartRoutine(*this, NextCharacter());
}

// Resumes once the judged soul has moved away; until then _currentCharacter is still that soul,
// which ShowMark relies on. An empty Ref from the queue means that the last soul has been judged.
engine::Routine BorderHeavenController::NextCharacter()
{
    co_await engine::Until([this] { return IsQueueReady; });
    _currentCharacter = QueueController->StepForwardAllRemainCharacters();
    if (!_currentCharacter) {
        co_await Seconds(WaitDurationCharacterMove * 0.5f);
        Manager->FinishMiniGame(true);
        co_return;
    }
    co_await Seconds(WaitDurationCharacterMove);
    TextBalloon_Activate(_currentCharacter->TextBalloonIndex);
    co_await Seconds(WaitDurationActivateButtons);
    Buttons_Enabled();
    _currentCharacter->XrayObjects_Activate(true);
    XrayController->Interaction_SetActive(true);
}

// Also clears the last verdict's mark, which stays up until the next soul can be judged.
void BorderHeavenController::Buttons_Enabled()
{
    CorrectFeedback->SetActive(false);
    WrongFeedback->SetActive(false);
    HellButtonController->Interaction_SetActive(true);
    HeavenButtonController->Interaction_SetActive(true);
}

void BorderHeavenController::Buttons_Disabled()
{
    HellButtonController->Interaction_SetActive(false);
    HeavenButtonController->Interaction_SetActive(false);
}

// The index must lie within TextBalloons; at() throws otherwise.
void BorderHeavenController::TextBalloon_Activate(int index)
{
    _currentTextBalloon = TextBalloons.at(static_cast<std::size_t>(index));
    _currentTextBalloon->SetActive(true);
}

void BorderHeavenController::TextBalloon_Deactivate()
{
    if (_currentTextBalloon) {
        _currentTextBalloon->SetActive(false);
    }
}

// Heaven's pay goes to the main score, hell's to the secondary one.
void BorderHeavenController::ScoreHeaven(int score)
{
    Manager->GainScore(score, FeedbackType::SmallAndLargeFeedback);
}

void BorderHeavenController::ScoreHell(int score)
{
    Manager->GainSecondaryScore(score, FeedbackType::SmallAndLargeFeedback);
}

// Needs a current soul, since the effect is placed at its chest: a soul standing at height 0 gets
// it at 0.8.
void BorderHeavenController::ShowMark(bool isCorrect)
{
    (isCorrect ? CorrectFeedback : WrongFeedback)->SetActive(true);
    const engine::Vec3 chest = _currentCharacter->Node().Position() + engine::kUp * kChestHeight;
    art::PlayEffect(Node(), isCorrect ? art::Effect::Sparkles : art::Effect::Smoke, chest);
}

}  // namespace game::border_gate
