/*
 * Drives the two steps of the reward popup by passing control between buttons, advert and
 * animator. Initialize connects the listeners and RemoveWiring takes them off again. A click leads
 * to an event, an advert or the "Close" trigger; when the closing clip ends, its cue returns
 * through OnAnimEvent and the step raises its own closing event. Fill runs the progress display
 * and withholds "ReadyToClose" until the count is done.
 */
#include "game/screens/reward_progress/reward_step_ui.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/levels/level_analytics.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "sdk/core/quillox_sdk.h"

namespace game {
namespace {

constexpr float kFillSeconds = 1;

}  // namespace

void RewardStepUI::Initialize()
{
    OfferButton->SetEnabled(true);
    // Stays off until the opening clip cues "OnEnableFinished".
    NoThanksButton->SetEnabled(false);
    // Raised here because the item step has no fill to raise it, and without the flag its "Close"
    // would have no effect.
    Animator->SetFlag("ReadyToClose", true);
    OfferButton->Clicked.Add(this, &RewardStepUI::OnOfferClicked);
    NoThanksButton->Clicked.Add(this, &RewardStepUI::OnNoThanksClicked);
    EventTriggerDetector->AnimEventOccured.Add(this, &RewardStepUI::OnAnimEvent);
}

void RewardStepUI::RemoveWiring()
{
    OfferButton->Clicked.RemoveAll(this);
    NoThanksButton->Clicked.RemoveAll(this);
    EventTriggerDetector->AnimEventOccured.RemoveAll(this);
}

void RewardStepUI::ShowAdvert(const std::string& placement, engine::Action onWatched)
{
    // Leaves before the buttons are touched, so they keep the state they had.
    if (!RewardedAdvert::IsReadyOrApologize()) {
        return;
    }
    // With the offer off, a second click cannot request another advert while this one is showing.
    EnableButtons(false);
    // The callback is moved into the closure because it runs after this function has returned.
    // Once the advert has been watched the buttons are not enabled again; what follows is up to
    // onWatched.
    _advert.Show(placement, [this, onWatched = std::move(onWatched)](bool watched) {
        if (watched) {
            onWatched();
        } else {
            EnableButtons(true);
        }
    });
}

void RewardStepUI::EnableButtons(bool enabled)
{
    OfferButton->SetEnabled(enabled);
    NoThanksButton->SetEnabled(enabled);
}

void RewardStepUI::OnAnimEvent(const std::string& name)
{
    if (name == "OnEnableFinished") {
        NoThanksButton->SetEnabled(true);
    } else if (name == "ClosingFinished") {
        OnClosingFinished();
    }
}

void RewardStepUI::OnNoThanksClicked()
{
    sdk::QuilloxSDK::SendAnalyticEvent(_noThanksEvent, LevelParameters());
    EnableButtons(false);
    Animator->SetTrigger("Close");
    // Raised at once, while the card is still shrinking or waiting to. Listeners that need the
    // card gone should use the event raised from OnClosingFinished.
    NoThanksButtonClicked.Raise();
}

float LevelCompletePopupVariantUI::ShareOf(float amount, int required)
{
    return required > 0 ? std::min(amount / static_cast<float>(required), 1.0f) : 1;
}

void LevelCompletePopupVariantUI::Fill(int from, int to, int required, engine::Action onFinish, bool closeAfterwards)
{
    // An earlier fill must end first, or it could set "ReadyToClose" while the new one is still
    // counting.
    _fillTween.Cancel(true);
    Animator->SetFlag("ReadyToClose", false);
    const auto show = [this, required](float amount) { ShowAmount(amount, required); };
    // Puts the starting amount on screen now, so that no old value is seen before the tween's
    // first step.
    show(static_cast<float>(from));
    _fillTween = engine::Tween::Value(Node(), static_cast<float>(from), static_cast<float>(to), kFillSeconds, show)
                     .OnComplete(std::move(onFinish))
                     .OnComplete([this, closeAfterwards] {
                         // The trigger alone does nothing while the flag is down; raising the flag
                         // next lets it through. The same line also releases a "Close" that was
                         // asked for during the count.
                         if (closeAfterwards) {
                             Animator->SetTrigger("Close");
                         }
                         Animator->SetFlag("ReadyToClose", true);
                     });
}

void LevelCompletePopupVariantUI::ShowAmount(float amount, int required)
{
    constexpr float kWhole = 100;
    // Multiplying before dividing keeps whole results exact: 3 of 5 is 300 / 5 = 60. The cast
    // below drops the fraction, so 2 of 3 reads 66% and a nearly full bar does not read 100%. A
    // requirement of 0 reads 100%, in line with ShareOf.
    const float percent = required > 0 ? std::min(amount * kWhole / static_cast<float>(required), kWhole) : kWhole;
    PercentageText->Text = std::to_string(static_cast<int>(percent)) + "%";
    Filled.Raise(ShareOf(amount, required));
}

void ItemAcquiredPopupUI::OnOfferClicked()
{
    sdk::Parameters parameters = LevelParameters();
    parameters.Add("ItemNo", GameDataManager::RewardLevel());
    // Sent on the click, before it is known whether an advert is ready, so it counts requests and
    // not adverts watched.
    sdk::QuilloxSDK::SendAnalyticEvent("UI_Button_Rewarded_Get", parameters);
    ShowAdvert("GetRewardedItem", [this] {
        // Raised ahead of the trigger, so listeners hear of the reward before PopupClosed.
        GetRewardButtonClicked.Raise();
        Animator->SetTrigger("Close");
    });
}

}  // namespace game
