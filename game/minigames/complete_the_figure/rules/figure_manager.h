#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/complete_the_figure/rules/figure_behaviour.h"
#include "game/minigames/complete_the_figure/rules/interactable_object.h"

namespace game::complete_the_figure {

/// One variant: a figure, what it lacks, and the loose parts.
class FigureLevel : public engine::Component {
public:
    std::vector<BodyPart> MissingParts;
    std::vector<engine::Ref<InteractableObject>> InteractableObjects;
    engine::Ref<FigureBehaviour> Figure;

    void Initialize() { Figure->HandleMissingParts(MissingParts); }
};

using CompleteAngelLevelManager = FigureLevel;
using CompleteDemonLevelManager = FigureLevel;

/// What the twins share: it pays for each fitted part in the money of its side, and once more for the last.
class FigureManager : public MiniGameManager {
public:
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Node> LevelParent;
    /// Its up is the normal of the plane that parts are dragged in.
    engine::Ref<engine::Node> Plane;
    std::vector<engine::Template<FigureLevel>> LevelPrefabs;

    FigureLevel& CurrentLevel() const { return *_currentLevel; }

    engine::Ref<engine::Camera> MiniGameCamera() const override { return Camera; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }

protected:
    /// The ending, once the figure is whole.
    virtual void OnFinish() = 0;
    /// Switches on a particle effect, if there is one, and then reports success; both delays run from now.
    void Celebrate(engine::Ref<engine::Node> particle, float particleDelay, float finishDelay);

private:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override { StartMiniGame(); }
    void OnJustBeforeMiniGameDeActivated() override;
    void OnBodyPartPlaced();
    void Pay(FeedbackType feedback);

    engine::Ref<FigureLevel> _currentLevel;
    int _placedBodyParts = 0;
};

/// The heaven twin.
class CompleteAngelMinigameManager final : public FigureManager {
public:
    engine::Ref<engine::Node> Confetti;
    /// The second of these is switched on as the angel rises.
    std::vector<engine::Ref<engine::Node>> LevelFinishParticles;

    bool IsHeavenGame() const override { return true; }

private:
    void OnFinish() override;
};

/// The hell twin.
class CompleteDemonMinigameManager final : public FigureManager {
public:
    engine::Ref<engine::Node> LevelFinishParticle;

    bool IsHeavenGame() const override { return false; }

private:
    void OnFinish() override;
};

}  // namespace game::complete_the_figure
