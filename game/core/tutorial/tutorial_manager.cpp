/*
 * Passes requests for the tutorial hand from static calls to the single initialised instance,
 * which drives the overlay and remembers the last gesture. Showing stores a gesture, hiding marks
 * it as finished, and a restart replays it only while it is unfinished.
 */
#include "game/core/tutorial/tutorial_manager.h"

#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/screens/overlays/tutorial_hand_overlay_ui.h"

namespace game {
namespace {

bool LevelHasHand()
{
    return LevelManager::HasSession() && GameConfig::CanGameTutorialHand(LevelManager::Session().GameType);
}

}  // namespace

void TutorialManager::Initialize()
{
    UIManager& ui = GameManager::UIManager();
    _tutorialHandOverlayUi = ui.GetOverlayUI<TutorialHandOverlayUI>(OverlayTypes::TutorialHandOverlayUI);
    ui.OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    LevelManager::LevelSessionStarted.Add(this, &TutorialManager::OnLevelSessionStarted);
    // Set last, so that the static calls find the overlay reference already filled in.
    _instance = this;
}

void TutorialManager::ShowHand(const HandMovementData& data)
{
    if (!_instance || !LevelHasHand()) {
        return;
    }
    _instance->_isAlreadyFinished = false;
    GameManager::UIManager().OpenOverlay(OverlayTypes::TutorialHandOverlayUI);
    _instance->_tutorialHandOverlayUi->DoHandMovement(data);
    _instance->_lastHand = data;
}

void TutorialManager::HideHand()
{
    if (_instance) {
        _instance->_isAlreadyFinished = true;
        _instance->_tutorialHandOverlayUi->HideHand();
    }
}

void TutorialManager::RestartTutorialHand()
{
    if (!_instance || _instance->_isAlreadyFinished) {
        return;
    }
    // Works on a copy, because ShowHand assigns to the stored gesture. The gesture is skipped when
    // its camera reference is empty.
    if (const std::optional<HandMovementData> hand = _instance->_lastHand; hand && hand->RenderingCam) {
        ShowHand(*hand);
    }
}

void TutorialManager::OnLevelSessionStarted()
{
    if (!LevelHasHand()) {
        // Without this, a restart in a later level that has a hand could replay a gesture from
        // before this one.
        _lastHand.reset();
    }
}

}  // namespace game
