/*
 * Turns a tap into a half-second flight, with the body kinematic in the air and handed back to
 * physics on landing.
 */
#include "game/minigames/odd_one_out/rules/pickable_object.h"

#include "game/face/vibration_manager.h"

namespace game::odd_one_out {

void PickableObject::OnInstaller()
{
    Rigidbody = Node().Get<engine::RigidBody>();
}

void PickableObject::OnObjectSelected(const engine::PointerEvent& /*pointer*/)
{
    if (IsShredding || !Rigidbody) {
        return;
    }
    // Never reset, so the pool area leaves this rider alone from now on.
    _wasTapped = true;
    Rigidbody->IsKinematic = true;
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
    _flight.Cancel();
    _flight =
        engine::Tween::Move(Node(), Target->Position(), kFlightSeconds).Eased(engine::Ease::OutSine).OnComplete([this] {
            Rigidbody->IsKinematic = false;
            Rigidbody->Stop();
            // As a child of the line, it moves along with it.
            Node().SetParent(*ShredderLine);
            Landed.Raise();
        });
    Tapped.Raise();
}

}  // namespace game::odd_one_out
