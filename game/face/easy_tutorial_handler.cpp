/*
 * Plays the gestures of a tutorial through the current MiniGameServices, which show and hide the
 * hand. A request goes from GenericTutorialBehaviour, which refuses phases already ended, to
 * EasyTutorialHandler, which holds one timer for whichever showing is waiting.
 */
#include "game/face/easy_tutorial_handler.h"

#include "engine/scene/node.h"
#include "game/face/mini_game_services.h"

namespace game {

HandMovementData HandMovementDataWithTransforms::ToHandMovementData() const
{
    return {RenderingCamera, HandActionType, FromObject->Position(), ToObject->Position(), LoopType, Time};
}

void EasyTutorialHandler::ShowTutorial(int phase, float delay)
{
    // The phase is looked up when the delay runs out, so the gesture follows nodes that moved
    // meanwhile. An index out of range therefore throws from the timer, whereas
    // ShowWithCustomCamera throws at once.
    Schedule(delay,
             [this, phase] { MiniGameServices::Current().ShowHand(TutorialPhases.at(phase).ToHandMovementData()); });
}

void EasyTutorialHandler::ShowWithCustomCamera(int phase, engine::Camera& camera, float delay)
{
    HandMovementData movement = TutorialPhases.at(phase).ToHandMovementData();
    // Changes a copy, so a later ShowTutorial of this phase still uses the phase's own camera.
    movement.RenderingCam = camera;
    Schedule(delay, [movement] { MiniGameServices::Current().ShowHand(movement); });
}

void EasyTutorialHandler::Finish()
{
    // Hiding alone would let a waiting showing bring the hand back.
    _tweenWrapper.Cancel();
    MiniGameServices::Current().HideHand();
}

void EasyTutorialHandler::Schedule(float delay, engine::Action show)
{
    _tweenWrapper.Cancel();
    _tweenWrapper = engine::Tween::After(Node(), delay, std::move(show));
}

void GenericTutorialBehaviour::StartTutorial(float delay, int index)
{
    // The flag covers whatever index is passed: after EndTutorial even index 1 is refused here,
    // while StartTutorialPhase2 may still show it.
    if (!_isTutorialEnded) {
        _tutorial->ShowTutorial(index, delay);
    }
}

void GenericTutorialBehaviour::EndTutorial()
{
    // Only the first call gets through, so a repeated one cannot hide the hand of phase 2. Ending
    // a phase that was never started still bars it.
    if (!std::exchange(_isTutorialEnded, true)) {
        _tutorial->Finish();
    }
}

void GenericTutorialBehaviour::StartTutorialPhase2(float delay)
{
    if (!_isTutorial2Ended) {
        // Phase 2 is entry 1 of TutorialPhases, so the list needs at least two entries.
        _tutorial->ShowTutorial(1, delay);
    }
}

void GenericTutorialBehaviour::EndTutorialPhase2()
{
    if (!std::exchange(_isTutorial2Ended, true)) {
        _tutorial->Finish();
    }
}

GenericTutorialBehaviour& AddTutorial(engine::Node& parent, std::vector<HandMovementDataWithTransforms> phases)
{
    engine::Node& node = parent.AddChild("Tutorial");
    auto& handler = node.Add<EasyTutorialHandler>();
    handler.TutorialPhases = std::move(phases);
    return node.Add<GenericTutorialBehaviour>(handler);
}

}  // namespace game
