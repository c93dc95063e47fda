/*
 * Moves and animates one soul: it walks to its place in the queue and, once judged, climbs away or
 * drops through the gate. Rise and Fall start a routine that grows the wings and halo or the
 * horns, plays the verdict's animation, waits, and then moves the node. Both routines end by
 * setting the controller's IsQueueReady, which the controller waits for before it calls the next
 * soul.
 */
#include "game/minigames/border_gate/rules/border_heaven_character.h"

#include "engine/motion/tween.h"
#include "game/minigames/border_gate/rules/border_heaven_controller.h"
#include "game/minigames/border_gate/rules/destinations.h"

namespace game::border_gate {
namespace {

using engine::Seconds;
using engine::Tween;

constexpr float kWingAngle = 110;
constexpr float kAscent = 10;
constexpr float kAscentSeconds = 0.7f;
constexpr float kHornSeconds = 0.3f;
constexpr float kDescent = 7;
constexpr float kDescentSeconds = 0.5f;

}  // namespace

// The walk animation and the tween start together, and Idle ends the animation on arrival, so the
// caller need not time the stop.
void BorderHeavenCharacter::MoveCharacter(engine::Vec3 position, float time)
{
    CharacterAnimator->SetTrigger("Walk");
    Tween::Move(Node(), position, time).Eased(engine::Ease::InOutSine).OnComplete([this] { Idle(); });
}

void BorderHeavenCharacter::Rise(bool isCorrect)
{
    StartRoutine(*this, RiseLate(isCorrect));
}

void BorderHeavenCharacter::Fall(bool isCorrect, HellController& hell)
{
    StartRoutine(*this, FallLate(isCorrect, hell));
}

void BorderHeavenCharacter::Idle()
{
    CharacterAnimator->SetTrigger("Idle");
}

void BorderHeavenCharacter::XrayObjects_Activate(bool activate)
{
    for (const engine::Ref<engine::Node>& object : XrayObjects) {
        object->SetActive(activate);
    }
}

// The growing tweens run side by side and are not awaited. With the default times the wings are
// open after 0.4 s, before the climb starts at 0.5 s for a right verdict or 0.7 s for a wrong one;
// the queue is released 0.7 s later.
engine::Routine BorderHeavenCharacter::RiseLate(bool isCorrect)
{
    Tween::Scale(*WingParent, engine::Vec3(1), WingHornOpenTime);
    Tween::Scale(*Halo, engine::Vec3(1), WingHornOpenTime);
    Tween::RotateLocalZ(*Wing1, kWingAngle, WingHornOpenTime);
    Tween::RotateLocalZ(*Wing2, -kWingAngle, WingHornOpenTime);
    CharacterAnimator->SetTrigger(isCorrect ? "HeavenCorrect" : "HeavenWrong");
    co_await Seconds(isCorrect ? HeavenTrueTime : HeavenFalseTime);
    Tween::MoveY(Node(), Node().Position().y + kAscent, kAscentSeconds).OnComplete([controller = Controller] {
        controller->IsQueueReady = true;
    });
}

// The routine outlives the call that starts it, so it keeps its own Ref to the gate.
engine::Routine BorderHeavenCharacter::FallLate(bool isCorrect, engine::Ref<HellController> hell)
{
    Tween::Scale(*Horn1, engine::Vec3(1), kHornSeconds);
    Tween::Scale(*Horn2, engine::Vec3(1), kHornSeconds);
    CharacterAnimator->SetTrigger(isCorrect ? "HellCorrect" : "HellWrong");
    co_await Seconds(isCorrect ? HellTrueTime : HellFalseTime);
    hell->OpenGate();
    Tween::MoveY(Node(), Node().Position().y - kDescent, kDescentSeconds).Eased(engine::Ease::InQuad);
    // Lasts as long as the drop, so the gate does not start to close on a soul that is still
    // falling.
    co_await Seconds(kDescentSeconds);
    hell->CloseGate();
    Controller->IsQueueReady = true;
}

}  // namespace game::border_gate
