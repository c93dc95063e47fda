#pragma once

#include <limits>
#include <string>

#include "engine/core/ref.h"
#include "game/core/ui/base_ui.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

/// Asks the player to rate the game: the first time it is enabled, then every so many times, until the player has.
class AndroidRateUs : public OverlayUI {
public:
    AndroidRateUs() : OverlayUI(OverlayTypes::AndroidRateUsOverlayUI) {}

    /// Has the states "Rate_Us_Opening" and, if it wants time to leave, "Rate_Us_Ending".
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::Button> NoThanksButton;
    engine::Ref<engine::Button> RateButton;
    int MaxShowCount = std::numeric_limits<int>::max();

    /// Counts an occasion, and opens if it is due.
    void Enable();
    /// Closes, after its animation.
    void Disable();

protected:
    void OnBeforeOpen(const std::any& data) override;
    void OnAfterOpen(const std::any& data) override;
    void OnBeforeClose() override { UnwireButtons(); }

private:
    void Rate();
    void UnwireButtons();
    void PlayAnimationNamed(const std::string& name, float direction, engine::Action onFinish);
};

/// Enables the prompt after every level from a certain one on, won or lost.
class RateUsManager : public engine::Component {
public:
    void Initialize();
};

}  // namespace game
