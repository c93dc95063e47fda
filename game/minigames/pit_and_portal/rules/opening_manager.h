/*
 * Declares the round's manager, shared by both twins, which differ in IsHeavenGame alone and
 * thereby in the score that is paid. The public references must be filled before the protected
 * hooks run, as those use them unchecked.
 */
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/face/mini_game_manager.h"

namespace game {
class GenericTutorialBehaviour;
}

namespace game::pit_and_portal {

class CrowdLevel;
class Opening;

/// Pays for each character that the opening takes, and ends the level after the last.
class OpeningManager : public MiniGameManager {
public:
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    // Qualified, because the member's name hides the class's name in this scope.
    engine::Ref<pit_and_portal::Opening> Opening;
    engine::Ref<GenericTutorialBehaviour> Tutorial;
    // One per crowd layout; the level index picks among them.
    std::vector<engine::Template<CrowdLevel>> LevelPrefabs;
    engine::Ref<engine::Node> LevelParent;

    /// The floor is empty.
    engine::Event<> Cleared;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return Canvas; }
    // Further fingers do reach the input, which passes on pointer 0 alone.
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    void OnCharacterTaken();
    void Pay(FeedbackType feedback);

    // Created in OnJustBeforeMiniGameActivated; the later steps rely on it.
    engine::Ref<CrowdLevel> _currentLevel;
};

/// The hell twin.
class HellPitMinigameManager final : public OpeningManager {
public:
    bool IsHeavenGame() const override { return false; }
};

/// The heaven twin.
class HeavenPortalMinigameManager final : public OpeningManager {
public:
    bool IsHeavenGame() const override { return true; }
};

}  // namespace game::pit_and_portal
