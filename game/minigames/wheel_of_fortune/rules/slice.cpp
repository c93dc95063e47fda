/*
 * Takes a chosen slice through its half-second steps: out, pay on arrival, hold, back, and then
 * the caller's action. Each step starts from the end of the one before.
 */
#include "game/minigames/wheel_of_fortune/rules/slice.h"

#include "engine/motion/tween.h"
#include "game/face/mini_game_manager.h"
#include "game/face/vibration_manager.h"

namespace game::wheel_of_fortune {

using engine::Tween;

void Slice::OnSelected(engine::Action then)
{
    engine::Node& node = Node();
    // MyReset returns to these, so they are stored before any tween moves the node. Wheel refuses
    // a new spin until `then` has run, which keeps them valid.
    _beforePos = node.Position();
    _beforeRot = node.Euler();
    Tween::Rotate(node, engine::Vec3(0), kStepSeconds);
    Tween::Scale(node, engine::Vec3(kShowScale), kStepSeconds);
    Tween::Move(node, kShowPlace, kStepSeconds).OnComplete([this, then = std::move(then)] {
        Pay();
        Tween::After(Node(), kStepSeconds, [this, then] {
            MyReset();
            // MyReset only starts its tweens, so this waits as long as they take; `then` comes
            // about 1.5 seconds after the selection.
            Tween::After(Node(), kStepSeconds, then);
        });
    });
}

void Slice::MyReset()
{
    engine::Node& node = Node();
    Tween::Scale(node, engine::Vec3(1), kStepSeconds);
    Tween::Rotate(node, _beforeRot, kStepSeconds);
    Tween::Move(node, _beforePos, kStepSeconds);
}

void Slice::Pay()
{
    VibrationManager::StopAllHaptics();
    if (Manager->IsHeavenGame()) {
        Manager->GainScore(Money, FeedbackType::SmallAndLargeFeedback);
    } else {
        Manager->GainSecondaryScore(Money, FeedbackType::SmallAndLargeFeedback);
    }
    Paid.Raise(Money);
}

}  // namespace game::wheel_of_fortune
