/*
 * Runs a purchase in which notes must add up to a price exactly. Each note that reaches the slot
 * raises the true total at once, while the shown amount climbs after it in fixed steps. Only when
 * that count ends is the total judged: paid, lost, or still open for another note. Two flags guard
 * the end: machineClosed turns further notes away, and _levelEnds ignores those already on their
 * way in. A loss opens the second-chance popup, and declining it finishes the game as lost.
 */
#include "game/minigames/vending_machine/rules/automat_shopping_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/face/second_chance.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/shared/variants.h"

namespace game::vending_machine {
namespace {

using engine::Tween;

// In seconds.
constexpr float kTutorialDelay = 2;
// Also the least time between the last note and the verdict, as the result is evaluated when the
// count ends.
constexpr float kCountingSeconds = 0.5f;
constexpr float kWinDelay = 1.5f;
constexpr float kPopupDelay = 1;
constexpr float kNoThanksDelay = 1;

}  // namespace

void AutomatShoppingMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    Instance = this;
    InitializeMiniGame(miniGameLevelIndex);
    AddSecondChance(*this, {.Placement = kPlacement, .NoThanks = [this] { OnNoThanksPressed(); }});
}

void AutomatShoppingMiniGameManager::InitializeMiniGame(int levelIndex)
{
    _currentLevel = VariantOf(_automatShoppingLevelsList, levelIndex);
    _levelEnds = false;
    machineClosed = false;
    for (const auto& prize : _prizes) {
        prize->SetActive(false);
    }
    const auto prices = _currentLevel.StackPrices();
    // Stacks are stored from left to right, in the order of StackPrices.
    // UpdateMoneyInputControllers indexes the same list by Side, so the two orders must agree.
    for (std::size_t side = 0; side < _moneyStacks.size(); ++side) {
        _moneyStacks[side]->SetStackObject(prices.at(side));
    }
    _tempResultMoneyAmount = 0;
    ShowMoneyAmount(0);
    _currentPriceTagText->Text = std::to_string(_currentLevel.totalPrice);

    // Paired with the removal in OnJustBeforeMiniGameDeActivated. Bound twice without it, each
    // note would be counted twice.
    ForEachMoney([this](AutomatMoneyBehaviour& money) {
        money.moneyPlacedToMachine.Add(this, &AutomatShoppingMiniGameManager::OnMoneyPlacedToMachine);
        money.MoneyRaised.Add(this, &AutomatShoppingMiniGameManager::OnMoneyRaised);
        money.MoneyReleased.Add(this, &AutomatShoppingMiniGameManager::OnMoneyReleased);
        money.FirstInput.Add(this, &AutomatShoppingMiniGameManager::FirstInputTaken);
    });
    // The enum's value is the index, so the prizes must be listed in the order of SaledObject.
    _prizes.at(static_cast<std::size_t>(_currentLevel.saledObject))->SetActive(true);
}

void AutomatShoppingMiniGameManager::OnJustAfterMiniGameActivated()
{
    StartMiniGame();
    _tutorial->StartTutorial(kTutorialDelay);
}

void AutomatShoppingMiniGameManager::OnJustBeforeMiniGameDeActivated()
{
    ForEachMoney([this](AutomatMoneyBehaviour& money) {
        money.moneyPlacedToMachine.RemoveAll(this);
        money.MoneyRaised.RemoveAll(this);
        money.MoneyReleased.RemoveAll(this);
        money.FirstInput.RemoveAll(this);
    });
}

void AutomatShoppingMiniGameManager::ForEachMoney(const std::function<void(AutomatMoneyBehaviour&)>& action) const
{
    for (const auto& holder : _moneyStacks) {
        for (const auto& stack : holder->_stacks) {
            for (const auto& money : stack->_moneyBehaviours) {
                action(*money);
            }
        }
    }
}

void AutomatShoppingMiniGameManager::ShowMoneyAmount(int amount)
{
    // The amount on display, which trails _tempResultMoneyAmount while a count runs.
    _currentMoneyAmount = amount;
    _insertedMoneyText->Text = std::to_string(amount);
}

void AutomatShoppingMiniGameManager::OnMoneyPlacedToMachine(AutomatPriceTypes value, Side side)
{
    // A note that was on its way in when the purchase failed is swallowed without a count.
    if (_levelEnds) {
        return;
    }
    const int start = _currentMoneyAmount;
    _tempResultMoneyAmount += AmountOf(value);
    // Closes as soon as the price is reached, without waiting for the count, so no further note
    // gets in during that half second.
    if (_tempResultMoneyAmount >= _currentLevel.totalPrice) {
        machineClosed = true;
    }
    UpdateMoneyInputControllers(side);
    // A note raises its release on entering the slot; a trigger still pending from that is dropped
    // here.
    _sceneAnimator->ResetTrigger(kMoneyReleased);

    // A count that is still running is started again from what it shows, and only the new one is evaluated.
    _moneyEntrence = {.Start = start, .Elapsed = 0, .IsRunning = true};
}

void AutomatShoppingMiniGameManager::OnFixedUpdate()
{
    if (!_moneyEntrence.IsRunning) {
        return;
    }
    _moneyEntrence.Elapsed += engine::Time::kFixedStep;
    const float t = std::clamp(_moneyEntrence.Elapsed / kCountingSeconds, 0.0f, 1.0f);
    const int start = _moneyEntrence.Start;
    // The fraction is cut off: from 0 to 50 at a quarter of the time, 12.5 shows as 12. With a
    // start of 30 and a total of 60, halfway shows 45.
    ShowMoneyAmount(start + static_cast<int>(t * static_cast<float>(_tempResultMoneyAmount - start)));
    if (t >= 1) {
        // Cleared before the evaluation, so a finished count is judged once and not on every later
        // step.
        _moneyEntrence.IsRunning = false;
        VibrationManager::Vibrate(HapticPreset::MediumImpact);
        EvaluateResult();
    }
}

void AutomatShoppingMiniGameManager::UpdateMoneyInputControllers(Side side)
{
    _moneyStacks.at(static_cast<std::size_t>(side))->UpdateTopMostMoney();
}

bool AutomatShoppingMiniGameManager::CanPay(int remainder) const
{
    // Looks one note ahead, not at whole combinations. With 60 of 90 paid, the 20 still fits the
    // remaining 30, so play goes on; at 80 the remaining 10 fits no note and the level is lost.
    return std::ranges::any_of(_moneyStacks, [remainder](const auto& holder) {
        return AmountOf(holder->PriceType()) <= remainder && holder->ActiveStack().TopMoney();
    });
}

void AutomatShoppingMiniGameManager::EvaluateResult()
{
    if (_levelEnds) {
        return;
    }
    ShowMoneyAmount(_tempResultMoneyAmount);
    const int remainder = _currentLevel.totalPrice - _tempResultMoneyAmount;
    if (remainder == 0) {
        CompleteGame();
    } else if (remainder < 0 || !CanPay(remainder)) {
        FailGame();
    }
}

void AutomatShoppingMiniGameManager::CompleteGame()
{
    _sceneAnimator->SetTrigger(kLevelCompleted);
    VibrationManager::Vibrate(HapticPreset::Success);
    GainScore(_scoreAmount, FeedbackType::SmallAndLargeFeedback);
    // Set at once, not after the delay, so nothing is judged again while the win plays out.
    _levelEnds = true;
    Tween::After(Node(), kWinDelay, [this] { FinishMiniGame(true); });
}

void AutomatShoppingMiniGameManager::FailGame()
{
    // An overpaid machine is closed already, but one stuck below the price, such as 150 of 160, is
    // still open.
    machineClosed = true;
    VibrationManager::Vibrate(HapticPreset::Failure);
    _sceneAnimator->SetTrigger(kLevelFailed);
    _levelEnds = true;
    Tween::After(Node(), kPopupDelay, [this] { OpenRewardedPopup(); });
}

void AutomatShoppingMiniGameManager::OnMoneyRaised()
{
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    _sceneAnimator->SetTrigger(kMoneyRaised);
}

void AutomatShoppingMiniGameManager::OnMoneyReleased()
{
    _sceneAnimator->SetTrigger(kMoneyReleased);
}

void AutomatShoppingMiniGameManager::FirstInputTaken()
{
    // Notes raise this on every drag; only the first one ends the tutorial.
    if (!std::exchange(_firstInputTaken, true)) {
        _tutorial->EndTutorial();
    }
}

void AutomatShoppingMiniGameManager::OnNoThanksPressed()
{
    // Takes away as much as a win would have paid.
    GainScore(-_scoreAmount, FeedbackType::SmallFeedback);
    Tween::After(Node(), kNoThanksDelay, [this] { FinishMiniGame(false); });
}

}  // namespace game::vending_machine
