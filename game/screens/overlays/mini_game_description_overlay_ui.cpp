#include "game/screens/overlays/mini_game_description_overlay_ui.h"

#include "engine/platform/alert.h"
#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/ui/ui_manager.h"

namespace game {

void MiniGameDescriptionOverlayUI::ShowDescription(const std::string& text)
{
    if (!GameConfig::Table().IsDescriptionsActive || text.empty()) {
        return;
    }
    _instance->_isAlreadyFinished = false;
    GameManager::UIManager().OpenOverlay(_instance->OverlayType());
    _instance->DescriptionText->Text = text;
    _instance->Animator->SetTrigger("Show");
}

void MiniGameDescriptionOverlayUI::RestartDescription()
{
    if (!_instance->_isAlreadyFinished) {
        ShowDescription(LevelManager::Session().GameDescription);
    }
}

void MiniGameDescriptionOverlayUI::OnInitialize()
{
    _instance = this;
    if (GameConfig::Table().IsDescriptionsActive) {
        GameManager::UIManager().OpenOverlay(OverlayType());
    }
}

// A level can start under an alert (the consent, on the first start) or under the rate-us prompt, which leave time
// running; its line waits to be read until they have gone, instead of fading away unseen behind them.
void MiniGameDescriptionOverlayUI::OnUpdate()
{
    const bool covered =
        engine::Alert::IsShowing() || GameManager::UIManager().IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI);
    Animator->Speed = covered ? 0 : 1;
}

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any& /*data*/)
{
    LevelManager::LevelSessionStarted.Add(this, [] { ShowDescription(LevelManager::Session().GameDescription); });
}

void MiniGameDescriptionOverlayUI::OnBeforeClose()
{
    LevelManager::LevelSessionStarted.RemoveAll(this);
}

}  // namespace game
