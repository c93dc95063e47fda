#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/face/hand_movement_data.h"

namespace game {

class TutorialHandOverlayUI;

/// Decides when the one tutorial hand shows. Before it is initialised, nothing here has any effect.
class TutorialManager : public engine::Component {
public:
    void Initialize();

    /// Only in the mini-games that the tuning table gives a hand.
    static void ShowHand(const HandMovementData& data);
    static void HideHand();
    /// Shows the last gesture again after a screen has covered it, unless it was hidden meanwhile.
    static void RestartTutorialHand();

private:
    void OnLevelSessionStarted();

    static inline engine::Ref<TutorialManager> _instance;
    engine::Ref<TutorialHandOverlayUI> _tutorialHandOverlayUi;
    std::optional<HandMovementData> _lastHand;
    bool _isAlreadyFinished = false;
};

}  // namespace game
