#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/face/hand_movement_data.h"
#include "game/face/tween_wrapper.h"

namespace game {

/// A gesture between two nodes, wherever they are when it is shown.
struct HandMovementDataWithTransforms {
    engine::Ref<engine::Camera> RenderingCamera;
    HandActionTypes HandActionType = HandActionTypes::Free;
    engine::Ref<engine::Node> FromObject;
    engine::Ref<engine::Node> ToObject;
    LoopTypes LoopType = LoopTypes::Normal;
    float Time = 1;

    HandMovementData ToHandMovementData() const;
};

/// The gestures of one mini-game, each shown after a delay of scaled time.
class EasyTutorialHandler : public engine::Component {
public:
    std::vector<HandMovementDataWithTransforms> TutorialPhases;

    /// Replaces a showing that is still waiting.
    void ShowTutorial(int phase, float delay);
    /// The same through another camera, with the positions that the nodes have now.
    void ShowWithCustomCamera(int phase, engine::Camera& camera, float delay);
    /// Hides the hand, and drops a showing that is still waiting.
    void Finish();

private:
    void Schedule(float delay, engine::Action show);

    TweenWrapper _tweenWrapper;
};

/// Two phases of a tutorial, neither of which comes back once it has been ended.
class GenericTutorialBehaviour : public engine::Component {
public:
    explicit GenericTutorialBehaviour(EasyTutorialHandler& tutorial) : _tutorial(tutorial) {}

    EasyTutorialHandler& Handler() const { return *_tutorial; }

    void StartTutorial(float delay, int index = 0);
    void EndTutorial();
    void StartTutorialPhase2(float delay);
    void EndTutorialPhase2();

private:
    engine::Ref<EasyTutorialHandler> _tutorial;
    bool _isTutorialEnded = false;
    bool _isTutorial2Ended = false;
};

/// Makes a child with both components.
GenericTutorialBehaviour& AddTutorial(engine::Node& parent, std::vector<HandMovementDataWithTransforms> phases);

}  // namespace game
