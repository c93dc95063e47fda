/*
 * Takes the money bubble from tap to prize. A tap is reported and, if an advert is ready, shows
 * it; OnAdvertEnded raises RewardedWatched only when the advert was watched. The animator's event
 * after the pop then closes the overlay.
 */
#include "game/meta/bubbles/money_bubble.h"

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_analytics.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "sdk/core/quillox_sdk.h"

namespace game {
namespace {

constexpr const char* kHeavenPlacement = "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI";
constexpr const char* kHellPlacement = "MoneyBubbleFloating3DRewardedSecondaryMoneyOverlayUI";

}  // namespace

void Floating3DRewardedMoneyBubbleUIElement::OnCreate()
{
    // Closing waits for this event, so that the pop is seen to its end.
    EventTriggerDetector->AnimEventOccuredNonParam.Add(
        this, [this] { GameManager::UIManager().CloseOverlay(_moneyBubbleType); });
}

void Floating3DRewardedMoneyBubbleUIElement::OnEnable()
{
    Collider->SetEnabled(true);
    _blocked = false;
}

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem()
{
    if (_blocked) {
        return;
    }
    sdk::Parameters parameters = LevelParameters("Level");
    parameters.Add("Type", IsSecondary() ? "Secondary" : "Primary");
    // Sent before the advert is checked, so taps that find none ready are counted too.
    sdk::QuilloxSDK::SendAnalyticEvent("GD_Rewarded_PrizeBalloon_Pop", parameters);

    if (RewardedAdvert::IsReadyOrApologize()) {
        // Set before the advert is shown, so that another tap cannot ask for a second one.
        _blocked = true;
        Collider->SetEnabled(false);
        _advert.Show(IsSecondary() ? kHellPlacement : kHeavenPlacement,
                     [this](bool watched) { OnAdvertEnded(watched); });
    }
}

void Floating3DRewardedMoneyBubbleUIElement::OnAdvertEnded(bool watched)
{
    if (!watched) {
        _blocked = false;
        return;
    }
    // The level may have ended, and taken the bubble away, just as the advert began.
    if (IsRunning()) {
        Animator->SetTrigger("Pop");
    }
    // Outside the check above, since the prize is due even when the bubble is gone.
    RewardedWatched.Raise(kPrize, IsSecondary(), FeedbackType::SmallAndLargeFeedback);
}

void Floating3DRewardedMoneyBubbleUIElement::OnHitToBorder()
{
    Animator->SetTrigger("Hit");
}

}  // namespace game
