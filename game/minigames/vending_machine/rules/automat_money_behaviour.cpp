/*
 * Moves one bank note between its pile, the player's finger and the slot. Pointer events only set
 * a target, and the per-frame update glides the note towards it. Touching the slot hands the note
 * over to two tweens, first to the mouth and then through it, and the update stands aside until
 * SetData resets the note. Manager and _inputManager must be set before SetData is called with a
 * value, because it reads the slot's ends and binds the handlers.
 */
#include "game/minigames/vending_machine/rules/automat_money_behaviour.h"

#include "engine/core/geometry.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/vending_machine/rules/automat_shopping_manager.h"
#include "game/minigames/vending_machine/rules/machine_slot.h"

namespace game::vending_machine {
namespace {

using engine::Tween;
using engine::Vec3;

// In seconds.
constexpr float kTurnToSlot = 0.15f;
// Shorter than the turn, so the note is still turning for its first 0.02 seconds in the slot.
constexpr float kMoveToSlot = 0.13f;
constexpr float kSlideThroughSlot = 0.75f;

// The buzz of the note running through the slot.
constexpr float kSlideIntensity = 0.3f;
constexpr float kSlideSharpness = 0.6f;

}  // namespace

// Also resets a used note. With no value it only hides the note, and the earlier price, side and
// home stay as they were.
void AutomatMoneyBehaviour::SetData(std::optional<AutomatPriceTypes> value, Side side)
{
    if (!value) {
        Node().SetActive(false);
        return;
    }
    SetEnabled(false);
    _priceType = *value;
    _side = side;
    Node().SetLocalPosition(Vec3(0));
    Node().SetLocalEuler(_initialMoneyRotation);
    // Home is a world position, so it has to be read after the note is put at its parent's origin.
    _initialMoneyPosition = _targetMovementPosition = Node().Position();
    velocity = Vec3(0);
    Node().SetActive(true);
    Initialize();
}

void AutomatMoneyBehaviour::Initialize()
{
    _droppedToMachine = false;
    _machineInsertTransform = Manager->_insertMoneyInitialTransform;
    _machineInsertEndTransform = Manager->_insertMoneyEndTransform;
    _smoothDampTime = kSmoothDampTime;
    BindHandlers();
}

void AutomatMoneyBehaviour::BindHandlers()
{
    // SetData may run many times on one note. A second binding would raise each event twice for
    // one touch.
    if (std::exchange(_handlersBound, true)) {
        return;
    }
    _inputManager->ObjectSelected.Add(this, &AutomatMoneyBehaviour::ObjectSelected);
    _inputManager->SnapAndDrag.Add(this, &AutomatMoneyBehaviour::SnapAndDrag);
    _inputManager->PointerDrag.Add(this, &AutomatMoneyBehaviour::PointerDrag);
    _inputManager->ObjectReleased.Add(this, &AutomatMoneyBehaviour::ObjectReleased);
    // A finger that slides off the note counts as letting go.
    _inputManager->PointerExit.Add(this, &AutomatMoneyBehaviour::ObjectReleased);
}

void AutomatMoneyBehaviour::SetControllerActive()
{
    if (!Manager->machineClosed) {
        SetEnabled(true);
    }
}

Vec3 AutomatMoneyBehaviour::PlanePoint(engine::Vec2 screenPosition) const
{
    // The plane is level at y = 1. When the ray misses it, the current target is kept, so the note
    // holds its course.
    const engine::Plane plane{{0, kPositionY, 0}, engine::kUp};
    return plane.Intersect(Manager->MiniGameCamera()->ScreenPointToRay(screenPosition))
        .value_or(_targetMovementPosition);
}

void AutomatMoneyBehaviour::ObjectSelected(const engine::PointerEvent& pointer)
{
    MoneyRaised.Raise();
    _targetMovementPosition = PlanePoint(pointer.Position);
}

void AutomatMoneyBehaviour::SnapAndDrag(Vec3 screenPosition)
{
    FirstInput.Raise();
    _targetMovementPosition = PlanePoint(screenPosition);
}

void AutomatMoneyBehaviour::ObjectReleased(Vec3 /*screenPosition*/)
{
    MoneyReleased.Raise();
    OnDroppedToDefault();
}

void AutomatMoneyBehaviour::OnDroppedToDefault()
{
    _targetMovementPosition = _initialMoneyPosition;
}

void AutomatMoneyBehaviour::OnUpdate()
{
    // Once the slot has the note, the tweens own its position, and damping towards the finger
    // would fight them.
    if (_droppedToMachine || engine::Time::Delta() <= 0) {
        return;
    }
    Node().SetPosition(engine::SmoothDamp(Node().Position(), _targetMovementPosition, velocity, _smoothDampTime,
                                          engine::Time::Delta()));
}

void AutomatMoneyBehaviour::OnTriggerEnter(engine::Collider& other)
{
    // Notes in one pile overlap one another: only the slot takes money.
    if (other.Node().TryGet<MachineSlot>() != nullptr) {
        OnDroppedToMachine();
    }
}

void AutomatMoneyBehaviour::OnDroppedToMachine()
{
    // The first contact wins; another one would restart the tweens and count the note twice.
    if (_droppedToMachine) {
        return;
    }
    // Checked before the flag is set, so a refused note can still move and glides home.
    if (Manager->machineClosed) {
        OnDroppedToDefault();
        return;
    }
    _droppedToMachine = true;
    MoneyReleased.Raise();
    Tween::Rotate(Node(), _machineInsertTransform->Euler(), kTurnToSlot);
    _insertingMoneyTween = Tween::Move(Node(), _machineInsertTransform->Position(), kMoveToSlot).OnComplete([this] {
        StartInsertingMovement();
    });
}

void AutomatMoneyBehaviour::StartInsertingMovement()
{
    // Raised at the mouth, not at the end of the slide, so the machine counts while the note is
    // still running in.
    moneyPlacedToMachine.Raise(_priceType, _side);
    VibrationManager::ContinuousHaptic(kSlideIntensity, kSlideSharpness, kSlideThroughSlot);
    _smoothDampTime = kInsertedSmoothDampTime;
    _insertingMoneyTween =
        Tween::Move(Node(), _machineInsertEndTransform->Position(), kSlideThroughSlot).OnComplete([this] {
            VibrationManager::Vibrate(HapticPreset::MediumImpact);
            Node().SetActive(false);
            // Sent home only once hidden, so the jump isn't seen. The dropped flag stays set until
            // SetData gives the note a value again.
            Node().SetPosition(_initialMoneyPosition);
            _targetMovementPosition = _initialMoneyPosition;
        });
}

}  // namespace game::vending_machine
