/*
 * Runs the end of a level as a chain driven by animation events. Once open, the popup dresses
 * itself; "OpeningFinished" starts a delay that leads to HandOver, whose "End" trigger plays the
 * closing, and "ClosingFinished" closes the popup.
 */
#include "game/screens/popups/level_end_popup_ui.h"

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/utilities/anim_event_trigger_detector.h"

namespace game {

void LevelEndPopupUI::OnCreate()
{
    EventTriggerDetector->AnimEventOccured.Add(this, &LevelEndPopupUI::OnAnimEvent);
}

void LevelEndPopupUI::OnBeforeOpen(const std::any& /*data*/)
{
    LevelText->Text = "Level " + std::to_string(LevelManager::Session().LevelNumber());
    OnLevelEndPopUpOpen.Raise();
}

void LevelEndPopupUI::OnAfterOpen(const std::any& data)
{
    // The data must hold a bool, or the cast throws; OnBeforeOpen does not look at it.
    const bool success = std::any_cast<bool>(data);
    const bool heaven = MiniGameSystemManager::IsHeavenGame();
    Dressing.Raise(success, heaven);
    if (success) {
        GameManager::UIManager().ShowTransition(heaven ? TransitionParticleTypes::HeavenParticles
                                                       : TransitionParticleTypes::HellParticles);
    }
    // Arms HandOver again for this showing, since the last one left the flag false.
    _clickEnabled = true;
}

void LevelEndPopupUI::OnAfterClose()
{
    OnLevelEndPopUpClose.Raise();
}

void LevelEndPopupUI::OnAnimEvent(const std::string& name)
{
    constexpr float kHandOverDelay = 1;
    if (name == "OpeningFinished") {
        engine::Tween::After(Node(), kHandOverDelay, [this] { HandOver(); });
    } else if (name == "ClosingFinished") {
        GameManager::UIManager().CloseCurrentPopup();
    }
}

void LevelEndPopupUI::HandOver()
{
    // Reads and clears the flag in one step, so a second call in the same showing raises nothing.
    if (std::exchange(_clickEnabled, false)) {
        LevelEndAnimator->SetTrigger("End");
        NextLevelClicked.Raise();
    }
}

}  // namespace game
