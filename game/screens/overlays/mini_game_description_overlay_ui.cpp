#include "game/screens/overlays/mini_game_description_overlay_ui.h"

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

void MiniGameDescriptionOverlayUI::OnBeforeOpen(const std::any& /*data*/)
{
    LevelManager::LevelSessionStarted.Add(this, [] { ShowDescription(LevelManager::Session().GameDescription); });
}

void MiniGameDescriptionOverlayUI::OnBeforeClose()
{
    LevelManager::LevelSessionStarted.RemoveAll(this);
}

}  // namespace game
