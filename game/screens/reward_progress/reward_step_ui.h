#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/face/tween_wrapper.h"
#include "game/meta/rewarded_advert.h"

namespace engine {
class Animator;
class Button;
class Label;
}  // namespace engine

namespace game {

class AnimEventTriggerDetector;

/// What both steps of the reward-progress popup are: an offer that costs an advert, and a way to decline it.
class RewardStepUI : public engine::Component {
public:
    engine::Event<> NoThanksButtonClicked;

    /// Has the trigger "Close", and sends "OnEnableFinished" and "ClosingFinished".
    engine::Ref<engine::Animator> Animator;
    engine::Ref<AnimEventTriggerDetector> EventTriggerDetector;
    engine::Ref<engine::Button> OfferButton;
    engine::Ref<engine::Button> NoThanksButton;

    /// Makes it ready for one showing, with only the offer enabled.
    void Initialize();
    void RemoveWiring();
    /// Calls back if the advert is watched. If there is none, or it fails, both buttons stay usable.
    void ShowAdvert(const std::string& placement, engine::Action onWatched);

protected:
    explicit RewardStepUI(const char* noThanksEvent) : _noThanksEvent(noThanksEvent) {}

    virtual void OnOfferClicked() = 0;
    virtual void OnClosingFinished() = 0;
    void EnableButtons(bool enabled);

private:
    void OnAnimEvent(const std::string& name);
    void OnNoThanksClicked();

    const char* _noThanksEvent;
    RewardedAdvert _advert;
};

/// The first step: the progress towards the next reward, and the offer to double what this level has added.
class LevelCompletePopupVariantUI : public RewardStepUI {
public:
    LevelCompletePopupVariantUI() : RewardStepUI("UI_Button_x2_NoThanks") {}

    engine::Event<> DoubleButtonClicked;
    engine::Event<> OnDisableFinish;
    /// The share of the way that is shown, from 0 to 1; for the picture to follow.
    engine::Event<float> Filled;
    engine::Ref<engine::Label> PercentageText;

    /// A requirement of nothing is always met.
    static float ShareOf(float amount, int required);

    /// Counts up over a second. The animator's flag "ReadyToClose" holds back a "Close" meanwhile.
    void Fill(int from, int to, int required, engine::Action onFinish, bool closeAfterwards);

private:
    void OnOfferClicked() override { DoubleButtonClicked.Raise(); }
    void OnClosingFinished() override { OnDisableFinish.Raise(); }
    void ShowAmount(float amount, int required);

    TweenWrapper _fillTween;
};

/// The second step: the item that has been earned, to be had for an advert.
class ItemAcquiredPopupUI : public RewardStepUI {
public:
    ItemAcquiredPopupUI() : RewardStepUI("UI_Button_Get_NoThanks") {}

    /// Its advert has been watched.
    engine::Event<> GetRewardButtonClicked;
    engine::Event<> PopupClosed;

private:
    void OnOfferClicked() override;
    void OnClosingFinished() override { PopupClosed.Raise(); }
};

}  // namespace game
