#pragma once

#include <array>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/matching_crates/rules/moveable_object.h"
#include "game/minigames/matching_crates/rules/release_case.h"

namespace game::art {
class Figure;
}

namespace game::matching_crates {

/// One variant: its crates, in the order in which they come in.
class MatchDuplicatesLevelData : public engine::Component {
public:
    std::vector<engine::Ref<ReleaseCase>> ReleaseCases;
};

/// Brings the crates of the variant into a row of three slots, sends each dropped fruit to the first crate that has
/// room for its kind, and pays for every crate that drives off. The last one wins the level; it cannot be lost.
class MatchDuplicatesMiniGameManager : public MiniGameManager {
public:
    static constexpr int kSlots = 3;
    static constexpr int kPayPerCrate = 10;

    // Set by the scene.

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    std::vector<engine::Template<MatchDuplicatesLevelData>> _levelData;
    /// The fruit of every variant are found under it.
    engine::Ref<engine::Node> _moveableParent;
    /// Where a misdropped fruit goes back to.
    engine::Ref<engine::Node> _resetTransform;
    engine::Ref<engine::Collider> _releaseArea;
    engine::Ref<engine::Collider> _truckArea;
    engine::Ref<engine::Collider> _truckBackCollider;
    /// The angel who loads the truck, and cheers each crate off; optional.
    engine::Ref<art::Figure> Loader;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _camera; }
    bool IsHeavenGame() const override { return true; }
    engine::Ref<engine::Canvas> MiniGameCanvas() const override { return _canvas; }
    bool HideRestartButton() const override { return true; }

    /// Plays the animator's state from its start and calls back once it has run its length; an empty name, or a state
    /// that the animator lacks, calls back at once.
    static void PlayAnimationNamed(std::string_view stateName, engine::Animator& animator, engine::Action then);
    /// The same, calling `then` once this fraction of the state has run and `afterAll` at its end, with the
    /// animator's "Direction" set to the speed.
    static void PlayAnimationNamed(std::string_view stateName, engine::Animator& animator, float fraction,
                                   engine::Action then, engine::Action afterAll, float speed = 1);

    // For what watches the play.

    const std::array<engine::Ref<ReleaseCase>, kSlots>& Slots() const { return _currentReleaseCases; }
    const std::vector<engine::Ref<MoveableObject>>& Fruit() const { return _moveableObjects; }
    MatchDuplicatesLevelData& CurrentLevel() const { return *_currentLevel; }
    int FinishedCaseCount() const { return _finishedCaseCount; }

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

private:
    void SendReleaseCaseIn(ReleaseCase& crate, int slot);
    void CheckThisObjectToCases(MoveableObject& fruit);
    void OnFruitCollected();
    void OnCaseFinished(ReleaseCase& crate, int slot);
    /// Slides the crates towards slot 0, and answers the slot that is left free.
    int RearrangeCrates();
    int CaseCount() const { return static_cast<int>(_currentLevel->ReleaseCases.size()); }

    std::array<engine::Ref<ReleaseCase>, kSlots> _currentReleaseCases;
    std::vector<engine::Ref<MoveableObject>> _moveableObjects;
    engine::Ref<MatchDuplicatesLevelData> _currentLevel;
    /// The local z of each slot.
    std::array<float, kSlots> _positions{9, 10, 11};
    int _finishedCaseCount = 0;
};

}  // namespace game::matching_crates
