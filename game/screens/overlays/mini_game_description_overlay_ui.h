#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "game/core/ui/base_ui.h"

namespace game {

/// The line that says what to do, shown when a level starts until it fades away.
class MiniGameDescriptionOverlayUI : public OverlayUI {
public:
    MiniGameDescriptionOverlayUI() : OverlayUI(OverlayTypes::MiniGameDescriptionOverlayUI) {}

    engine::Ref<engine::Label> DescriptionText;
    /// Has the trigger "Show", whose clip ends by calling OnDescriptionFadedAway.
    engine::Ref<engine::Animator> Animator;

    /// Does nothing for an empty text, or while descriptions are switched off.
    static void ShowDescription(const std::string& text);
    /// Shows the level's line again from the start, unless it has had its full time.
    static void RestartDescription();
    void OnDescriptionFadedAway() { _isAlreadyFinished = true; }

protected:
    void OnInitialize() override;
    void OnUpdate() override;
    void OnBeforeOpen(const std::any& data) override;
    void OnBeforeClose() override;

private:
    static inline engine::Ref<MiniGameDescriptionOverlayUI> _instance;
    bool _isAlreadyFinished = false;
};

}  // namespace game
