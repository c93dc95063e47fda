#pragma once

#include <string>

#include "engine/scene/template.h"
#include "game/core/ui/base_ui.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

class AnimEventTriggerDetector;

/// The content of one showing of a second-chance popup: two buttons and a countdown.
class RewardedOptionPopupVariantUI : public engine::Component {
public:
    engine::Event<> RetryButtonClicked;
    engine::Event<> NoThanksButtonClicked;

    /// Sends "OnEnableFinished" and "CountdownEnded", and has the trigger "Close".
    engine::Ref<engine::Animator> Animator;
    engine::Ref<AnimEventTriggerDetector> EventTriggerDetector;
    engine::Ref<engine::Button> RetryButton;
    engine::Ref<engine::Button> NoThanksButton;

protected:
    void OnCreate() override;

private:
    void OnAnimEvent(const std::string& name);
    void OnRetry();
    void OnNoThanks();
    void Answer(const engine::Event<>& answer);
    void EnableButtons(bool enabled);

    bool _retryButtonClicked = false;
};

/// Offers the player who has just lost to go on for an advert. Its data is a Content to show instead of its own, or
/// nothing.
class RewardedOptionPopupUI : public PopupUI {
public:
    using Content = engine::Template<RewardedOptionPopupVariantUI>;

    // Both are raised while the popup is still open.
    /// The player declined, or let the countdown run out.
    static inline engine::Event<> NoThanksClicked;
    /// The player wants the advert, and one is ready.
    static inline engine::Event<> WatchRewardedButtonClicked;

    RewardedOptionPopupUI(PopupTypes type, Content content) : PopupUI(type), _defaultPrefab(std::move(content)) {}

protected:
    void OnBeforeOpen(const std::any& data) override;
    void OnAfterClose() override;

private:
    void Relay(const engine::Event<>& answer);

    Content _defaultPrefab;
    engine::Ref<RewardedOptionPopupVariantUI> _currentPopupObject;
};

}  // namespace game
