/*
 * Counts finished levels towards a reward item. Opening restores the count from the saved fraction
 * and then fills one step; an advert can add a second. When the count reaches the required amount,
 * the bar's content gives way to the item step. Closing raises the new fraction for others to
 * save, so _currentAmount must be final by then.
 */
#include "game/screens/reward_progress/level_complete_popup_ui.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_analytics.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/utilities/saturating.h"
#include "game/screens/reward_progress/reward_step_ui.h"
#include "sdk/core/quillox_sdk.h"

namespace game {
namespace {

/// The whole levels in a saved fraction. As a float it may fall just short of the number that it was made from.
int LevelsIn(float fraction, int required)
{
    // For example, 0.7 saved as a float is about 0.69999999, which times 10 would be cut to 6; the
    // slack makes it 7. It is far too small to add a level that was not earned.
    constexpr double kSlack = 1e-3;
    return static_cast<int>(static_cast<double>(engine::Clamp01(fraction)) * required + kSlack);
}

}  // namespace

LevelCompletePopupUI::LevelCompletePopupUI(Content content, ItemAcquiredPopupUI& itemStep)
    : PopupUI(PopupTypes::LevelCompletePopup), _defaultPrefab(std::move(content)), _itemAcquiredPopupUI(itemStep)
{
}

void LevelCompletePopupUI::OnInitialize()
{
    // The item is looked up at the moment of the click, from the reward level that holds then.
    _itemAcquiredPopupUI->GetRewardButtonClicked.Add(
        this, [] { RewardedObjectClaimed.Raise(GameConfig::GetRewardedItemAtLevel(GameDataManager::RewardLevel())); });
    _itemAcquiredPopupUI->NoThanksButtonClicked.Add(this, [] { RewardedObjectNotClaimed.Raise(); });
    _itemAcquiredPopupUI->PopupClosed.Add(this, [this] {
        // Emptied before the close, because OnAfterClose works out the fraction to save from it;
        // the next reward then starts from 0.
        _currentAmount = 0;
        GameManager::UIManager().CloseCurrentPopup();
    });
}

void LevelCompletePopupUI::OnBeforeOpen(const std::any& /*data*/)
{
    _requiredAmount = GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(GameDataManager::RewardLevel());
    // A required amount below zero counts as none here, which gives a count of 0 and lets
    // CheckIfFull pass at once.
    _currentAmount = LevelsIn(GameDataManager::RewardFillPercentage(), std::max(_requiredAmount, 0));
    OnLevelCompletePopUpOpen.Raise();

    _currentPopupObject = _defaultPrefab(engine::AddElement(Node(), "Content"));
    _currentPopupObject->Initialize();
    _currentPopupObject->DoubleButtonClicked.Add(this, &LevelCompletePopupUI::OnDoubleClicked);
    _currentPopupObject->NoThanksButtonClicked.Add(this, [] { NoThanksClicked.Raise(); });
    _currentPopupObject->OnDisableFinish.Add(this, [] { GameManager::UIManager().CloseCurrentPopup(); });
    _itemAcquiredPopupUI->Initialize();
    // A bar that was saved full goes straight to the item step.
    CheckIfFull();
}

void LevelCompletePopupUI::OnAfterOpen(const std::any& data)
{
    // The data must hold a bool, or the cast throws. It decides on the transition alone; the step
    // below is filled either way.
    if (std::any_cast<bool>(data)) {
        using enum TransitionParticleTypes;
        GameManager::UIManager().ShowTransition(MiniGameSystemManager::IsHeavenGame() ? HeavenParticles
                                                                                      : HellParticles);
    }
    FillOneStep(false);
}

void LevelCompletePopupUI::OnAfterClose()
{
    _currentPopupObject->Node().Destroy();
    _itemAcquiredPopupUI->RemoveWiring();
    _itemAcquiredPopupUI->Node().SetActive(false);

    const auto counted = static_cast<float>(_currentAmount);
    // Worked out before the events go out, so a listener that changes the count cannot alter what
    // is reported.
    const float fraction = _currentAmount > 0 ? LevelCompletePopupVariantUI::ShareOf(counted, _requiredAmount) : 0;
    OnLevelCompletePopUpClose.Raise();
    NextLevelClicked.Raise();
    RewardFillPercentageChanged.Raise(fraction);
}

void LevelCompletePopupUI::FillOneStep(bool closeAfterwards)
{
    const int from = _currentAmount;
    // Stays at the largest int instead of overflowing.
    const int to = SaturatingAdd(from, 1);
    // The callback carries no amount: CheckIfFull reads _currentAmount when it runs, and so relies
    // on the update below having been made.
    _currentPopupObject->Fill(
        from, to, _requiredAmount, [this] { CheckIfFull(); }, closeAfterwards);
    _currentAmount = to;
}

void LevelCompletePopupUI::CheckIfFull()
{
    // With 5 required, a step from 3 to 4 changes nothing and one from 4 to 5 brings up the item.
    // The content is only hidden, since OnAfterClose still needs it.
    if (_currentAmount >= _requiredAmount) {
        _currentPopupObject->Node().SetActive(false);
        _itemAcquiredPopupUI->Node().SetActive(true);
    }
}

void LevelCompletePopupUI::OnDoubleClicked()
{
    sdk::Parameters parameters = LevelParameters();
    parameters.Add("ItemNo", GameDataManager::RewardLevel());
    // Sent before the advert, so it counts presses, not rewards, and the progress is that without
    // the extra step, such as "3/5".
    parameters.Add("Progression", fmt::format("{}/{}", _currentAmount, _requiredAmount));
    sdk::QuilloxSDK::SendAnalyticEvent("UI_Button_Rewarded_x2", parameters);
    // The extra step is filled in the callback and not here, and is the one that asks the content
    // to close afterwards.
    _currentPopupObject->ShowAdvert("DoubleRewardPercentage", [this] {
        _currentPopupObject->NoThanksButton->SetEnabled(true);
        WatchRewardedButtonClicked.Raise();
        FillOneStep(true);
    });
}

}  // namespace game
