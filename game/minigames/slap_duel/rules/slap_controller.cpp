/*
 * Carries the duel from tap to tap. Init builds the variant and starts the needle; a tap runs
 * SlapLate, which stops it, closes the input, takes hearts and pays, then waits for the exchange
 * to play. After that comes the win, the second chance or the next gauge. The hearts shrink in
 * routines of their own, timed to end before the exchange does. From a lost duel the input stays
 * closed until Retry opens it again.
 */
#include "game/minigames/slap_duel/rules/slap_controller.h"

#include "engine/motion/tween.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/mini_game_manager.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/shared/variants.h"
#include "game/minigames/slap_duel/rules/characters_controller.h"
#include "game/minigames/slap_duel/rules/indicator.h"
#include "game/minigames/slap_duel/rules/input_field.h"
#include "game/minigames/slap_duel/rules/slap_level.h"

namespace game::slap_duel {
namespace {

constexpr float kTutorialDelay = 0.5f;

/// What each zone does: whose hearts it takes, how many, when they start to shrink, and what it pays.
struct Outcome {
    bool HitsEnemy = true;
    int Hearts = 0;
    float ShrinkDelay = 0;
    int Pay = 0;
};

// Counted from the tap, the green blow lands at 1 + 0.2 = 1.2 s, its hearts shrink from 2 to 3 s,
// and the exchange ends at 3.2 s.
constexpr Outcome kGreen{true, 2, 2, 60};
constexpr Outcome kYellow{true, 1, 2, 30};
constexpr Outcome kRed{false, 2, 3.3f, -30};

constexpr float kResolveSeconds = 1;
constexpr float kShrinkSeconds = 1;

const Outcome& OutcomeOf(const std::string& key)
{
    return key == kGreenKey ? kGreen : key == kYellowKey ? kYellow : kRed;
}

}  // namespace

void SlapController::OnEnable()
{
    InputField->PointerClick.Add(this, &SlapController::Slap);
    InputField->PointerClick.Add(this, &SlapController::CloseTutorial);
}

void SlapController::OnDisable()
{
    InputField->PointerClick.RemoveAll(this);
}

void SlapController::Init(int levelIndex)
{
    // Comes before ResumeIndicator, whose tween takes the needle's speed that this sets.
    SetLevel(levelIndex);
    for (const engine::Ref<engine::Node>& heart : CharacterHearts) {
        // Read now, while no heart has shrunk; by the time of Retry their scale has gone to 0.
        _heartScales.push_back(heart->LocalScale());
    }
    EasyTutorialHandler->ShowTutorial(0, kTutorialDelay);
    Indicator->EnableIndicator(0);
    Indicator->ResumeIndicator();
}

void SlapController::SetLevel(int levelIndex)
{
    CurrentLevel = engine::Instantiate(VariantOf(Levels, levelIndex), Node(), "Level");
    // The duellists ask the controller for the health left, to tell a reel from a knockdown.
    CurrentLevel->CharactersController->Controller = this;
    Indicator->NeedleSpeed = CurrentLevel->IndicatorTime;
}

void SlapController::Slap(const engine::PointerEvent& /*pointer*/)
{
    StartRoutine(*this, SlapLate());
}

void SlapController::CloseTutorial(const engine::PointerEvent& /*pointer*/)
{
    EasyTutorialHandler->Finish();
}

engine::Routine SlapController::SlapLate()
{
    const std::string key = Indicator->StopIndicatorWithReturnKey();
    // Further taps are dropped until a gauge is shown again, so they cannot take hearts during the
    // exchange.
    InputField->InputAllowed = false;
    ++_slapCounter;
    VibrationManager::Vibrate(HapticPreset::Selection);

    const Outcome& outcome = OutcomeOf(key);
    if (outcome.HitsEnemy) {
        TakeHearts(EnemyHearts, _enemyHealth, outcome.Hearts, outcome.ShrinkDelay);
    } else {
        TakeHearts(CharacterHearts, _characterHealth, outcome.Hearts, outcome.ShrinkDelay);
    }
    GetScore(outcome.Pay);

    co_await engine::Seconds(kResolveSeconds);
    Indicator->DisableIndicator();
    SlapAnimation(key);
    co_await engine::Until([level = CurrentLevel] { return level->CharactersController->AnimationFinished; });

    // A slap takes hearts from one side only, so both cannot have run out here.
    if (_enemyHealth <= 0) {
        FinishMiniGame();
    } else if (_characterHealth <= 0) {
        SecondChange();
    } else {
        Indicator->EnableIndicator(_slapCounter);
        Indicator->ResumeIndicator();
        InputField->InputAllowed = true;
    }
}

void SlapController::TakeHearts(const std::vector<engine::Ref<engine::Node>>& hearts, int& health, int count,
                                float delay)
{
    // From health 3, a loss of 2 shrinks hearts[2] and hearts[1]; from 1 it shrinks hearts[0]
    // alone, skips i = 0 and leaves the health at -1.
    for (int i = health; i > health - count; --i) {
        if (i > 0 && i <= static_cast<int>(hearts.size())) {
            StartRoutine(*this, HeartDamage(hearts[static_cast<std::size_t>(i - 1)], delay));
        }
    }
    health -= count;
}

engine::Routine SlapController::HeartDamage(engine::Ref<engine::Node> heart, float delay)
{
    co_await engine::Seconds(delay);
    // The heart is gone as soon as it has shrunk, so that a second chance taken soon after cannot lose it again.
    engine::Tween::Scale(*heart, engine::Vec3(0), kShrinkSeconds).Eased(engine::Ease::InOutBack);
    co_await engine::Seconds(kShrinkSeconds);
    heart->SetActive(false);
}

void SlapController::SlapAnimation(const std::string& key)
{
    CharactersController& characters = *CurrentLevel->CharactersController;
    StartRoutine(characters, characters.AnimateSlap(key));
}

void SlapController::GetScore(int amount)
{
    if (Manager->IsHeavenGame()) {
        Manager->GainScore(amount, FeedbackType::SmallAndLargeFeedback);
    } else {
        Manager->GainSecondaryScore(amount, FeedbackType::SmallAndLargeFeedback);
    }
}

void SlapController::FinishMiniGame()
{
    CurrentLevel->CharactersController->Celebrate();
    Manager->FinishMiniGame(true);
}

void SlapController::SecondChange()
{
    Manager->OpenRewardedPopup();
}

void SlapController::Retry()
{
    // Hearts 0 and 1 come back while heart 2 stays hidden, to match a health of 2.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kRetryHealth) && i < CharacterHearts.size(); ++i) {
        engine::Node& heart = *CharacterHearts[i];
        engine::Tween::CancelAll(heart);
        heart.SetActive(true);
        heart.SetLocalScale(i < _heartScales.size() ? _heartScales[i] : engine::Vec3(1));
    }
    _characterHealth = kRetryHealth;
    CurrentLevel->CharactersController->Recover();
    Indicator->EnableIndicator(_slapCounter);
    EasyTutorialHandler->ShowTutorial(0, kTutorialDelay);
    Indicator->ResumeIndicator();
    InputField->InputAllowed = true;
}

}  // namespace game::slap_duel
