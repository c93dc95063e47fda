#pragma once

#include "game/face/mini_game_manager.h"
#include "game/minigames/slap_duel/rules/slap_controller.h"

namespace game::slap_duel {

/// What the twins share, which is everything but their side, their money and their advert's name.
class SlapManager : public MiniGameManager {
public:
    engine::Ref<SlapController> Controller;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Controller->Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Controller->Canvas; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;

    /// The name that the second chance's advert is shown under.
    virtual const char* Placement() const = 0;

private:
    int _levelIndex = 0;
};

/// The heaven twin: the angel slaps the imp for heaven money.
class HolySlapMiniGameManager final : public SlapManager {
public:
    bool IsHeavenGame() const override { return true; }

protected:
    const char* Placement() const override { return "HolySlap"; }
};

/// The hell twin: the imp slaps the angel for hell money.
class EvilSlapMiniGameManager final : public SlapManager {
public:
    bool IsHeavenGame() const override { return false; }

protected:
    const char* Placement() const override { return "EvilSlap"; }
};

}  // namespace game::slap_duel
