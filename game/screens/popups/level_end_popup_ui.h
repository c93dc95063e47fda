#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/core/ui/base_ui.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

class AnimEventTriggerDetector;

/// Closes every level, won or lost, and goes on to the next by itself. Its data is the bool that says which.
class LevelEndPopupUI : public PopupUI {
public:
    /// Once a showing, when it is time for the next level.
    static inline engine::Event<> NextLevelClicked;
    static inline engine::Event<> OnLevelEndPopUpOpen;
    static inline engine::Event<> OnLevelEndPopUpClose;

    LevelEndPopupUI() : PopupUI(PopupTypes::LevelEndPopup) {}

    /// Sends "OpeningFinished", and "ClosingFinished" after the trigger "End".
    engine::Ref<engine::Animator> LevelEndAnimator;
    engine::Ref<AnimEventTriggerDetector> EventTriggerDetector;
    engine::Ref<engine::Label> LevelText;
    /// Lets the picture suit the showing: whether the level was won, and whether it was one of heaven's.
    engine::Event<bool, bool> Dressing;

protected:
    void OnCreate() override;
    void OnBeforeOpen(const std::any& data) override;
    void OnAfterOpen(const std::any& data) override;
    void OnAfterClose() override;

private:
    void OnAnimEvent(const std::string& name);
    void HandOver();

    bool _clickEnabled = true;
};

}  // namespace game
