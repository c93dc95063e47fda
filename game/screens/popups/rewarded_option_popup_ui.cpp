/*
 * Handles an offer in two layers. The variant turns clicks and the countdown into one of two
 * answers, and the popup builds a new variant for each showing, passes its answer on through
 * static events and closes.
 */
#include "game/screens/popups/rewarded_option_popup_ui.h"

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_analytics.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

void RewardedOptionPopupVariantUI::OnCreate()
{
    RetryButton->Clicked.Add(this, &RewardedOptionPopupVariantUI::OnRetry);
    NoThanksButton->Clicked.Add(this, &RewardedOptionPopupVariantUI::OnNoThanks);
    EventTriggerDetector->AnimEventOccured.Add(this, &RewardedOptionPopupVariantUI::OnAnimEvent);
    // The buttons stay off until "OnEnableFinished", so a tap during the opening answers nothing.
    EnableButtons(false);
}

void RewardedOptionPopupVariantUI::OnAnimEvent(const std::string& name)
{
    if (name == "OnEnableFinished") {
        EnableButtons(true);
    } else if (name == "CountdownEnded") {
        OnNoThanks();
    }
}

void RewardedOptionPopupVariantUI::OnRetry()
{
    // Counts the first press only; the flag is not reset, but each showing has new content and so
    // a new flag.
    if (!std::exchange(_retryButtonClicked, true)) {
        sdk::QuilloxSDK::SendAnalyticEvent("UI_Button_SecondChance", LevelParameters());
    }
    if (sdk::QuilloxSDK::IsRewardedAdReady()) {
        Answer(RetryButtonClicked);
    } else {
        // This is no answer: the buttons stay on and the countdown goes on, so the player may
        // press again.
        GameManager::UIManager().ShowFeedBackText("No video available!");
    }
}

void RewardedOptionPopupVariantUI::OnNoThanks()
{
    Answer(NoThanksButtonClicked);
}

void RewardedOptionPopupVariantUI::Answer(const engine::Event<>& answer)
{
    EnableButtons(false);
    Animator->SetTrigger("Close");
    // Raised last, because the popup may close in response and destroy this content.
    answer.Raise();
}

void RewardedOptionPopupVariantUI::EnableButtons(bool enabled)
{
    RetryButton->SetEnabled(enabled);
    NoThanksButton->SetEnabled(enabled);
}

void RewardedOptionPopupUI::OnBeforeOpen(const std::any& data)
{
    // Data of a type other than Content makes the cast throw; empty data falls back to the popup's
    // own content.
    const Content& content = data.has_value() ? std::any_cast<const Content&>(data) : _defaultPrefab;
    _currentPopupObject = content(engine::AddElement(Node(), "Content"));
    _currentPopupObject->RetryButtonClicked.Add(this, [this] { Relay(WatchRewardedButtonClicked); });
    _currentPopupObject->NoThanksButtonClicked.Add(this, [this] { Relay(NoThanksClicked); });
}

void RewardedOptionPopupUI::OnAfterClose()
{
    if (_currentPopupObject) {
        _currentPopupObject->Node().Destroy();
    }
}

void RewardedOptionPopupUI::Relay(const engine::Event<>& answer)
{
    answer.Raise();
    // A listener may have closed the popup already, and closing once more could then hit another
    // one.
    if (IsOpen()) {
        GameManager::UIManager().CloseCurrentPopup();
    }
}

}  // namespace game
