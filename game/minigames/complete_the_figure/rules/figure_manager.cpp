/*
 * Runs a round from setup to ending. Before activation it creates the level's variant, ghosts the
 * missing attachments and subscribes to each loose part. Every placement then buzzes and pays, and
 * the last one pays again and calls the twin's OnFinish, which starts the effects and finishes the
 * mini game after a delay.
 */
#include "game/minigames/complete_the_figure/rules/figure_manager.h"

#include "game/face/vibration_manager.h"
#include "game/minigames/shared/variants.h"

namespace game::complete_the_figure {
namespace {

constexpr int kReward = 20;
constexpr float kBuzzSeconds = 1;
constexpr float kBuzzesPerSecond = 0.2f;

// Both delays of a twin count from the last placement, so the angel's particles get one second
// before the finish.
constexpr float kAngelParticleDelay = 0.5f;
constexpr float kAngelFinishDelay = 1.5f;
constexpr float kDemonParticleDelay = 1;
constexpr float kDemonFinishDelay = 2.3f;

}  // namespace

void FigureManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    _currentLevel = engine::Instantiate(VariantOf(LevelPrefabs, miniGameLevelIndex), *LevelParent, "Level");
    _currentLevel->Initialize();
    _placedBodyParts = 0;
    for (const auto& part : _currentLevel->InteractableObjects) {
        part->Initialize();
        // Dragging reads the plane and the camera, so both must be set before the first touch.
        part->Plane = Plane;
        part->Camera = Camera;
        part->OnPlacedObject.Add(this, &FigureManager::OnBodyPartPlaced);
    }
}

void FigureManager::OnJustBeforeMiniGameDeActivated()
{
    for (const auto& part : _currentLevel->InteractableObjects) {
        part->OnPlacedObject.RemoveAll(this);
    }
}

void FigureManager::OnBodyPartPlaced()
{
    VibrationManager::TriggerVibration(HapticPreset::LightImpact, kBuzzSeconds, kBuzzesPerSecond);
    Pay(FeedbackType::SmallFeedback);
    // With three loose parts, the third placement brings the count to 3 and pays twice: four
    // payments of 20, 80 in all.
    if (++_placedBodyParts >= std::ssize(_currentLevel->InteractableObjects)) {
        Pay(FeedbackType::LargeFeedback);
        OnFinish();
    }
}

void FigureManager::Pay(FeedbackType feedback)
{
    if (IsHeavenGame()) {
        GainScore(kReward, feedback);
    } else {
        GainSecondaryScore(kReward, feedback);
    }
}

void FigureManager::Celebrate(engine::Ref<engine::Node> particle, float particleDelay, float finishDelay)
{
    engine::Tween::After(Node(), particleDelay, [particle] {
        // The reference may be empty, as when the angel has no second particle; the finish below
        // still comes.
        if (particle) {
            particle->SetActive(true);
        }
    });
    engine::Tween::After(Node(), finishDelay, [this] {
        VibrationManager::Vibrate(HapticPreset::Success);
        FinishMiniGame();
    });
}

void CompleteAngelMinigameManager::OnFinish()
{
    Confetti->SetActive(true);
    CurrentLevel().Figure->Node().Get<AngelBehaviour>().StartRising();
    // Index 1 exists only with two or more entries; otherwise an empty reference goes on and no
    // particle is switched on.
    Celebrate(LevelFinishParticles.size() > 1 ? LevelFinishParticles[1] : nullptr, kAngelParticleDelay,
              kAngelFinishDelay);
}

void CompleteDemonMinigameManager::OnFinish()
{
    Celebrate(LevelFinishParticle, kDemonParticleDelay, kDemonFinishDelay);
}

}  // namespace game::complete_the_figure
