#pragma once

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/physics/rigid_body.h"
#include "game/face/player_input_base.h"

namespace game::odd_one_out {

/// An odd rider. A tap sends it flying to its target on the shredder line, which carries it on into the shredder;
/// another tap starts the flight again from wherever it is.
class PickableObject : public PlayerInputBase {
public:
    static constexpr float kFlightSeconds = 0.5f;

    /// Where a flight ends, read at the tap.
    engine::Ref<engine::Node> Target;
    /// What it rides once it has landed.
    engine::Ref<engine::Node> ShredderLine;
    engine::Ref<engine::RigidBody> Rigidbody;
    /// Counted by the shredder already.
    bool IsShredding = false;

    /// At each tap, and as each flight lands.
    engine::Event<> Tapped;
    engine::Event<> Landed;

    /// Looks up its body; the manager calls it once the level is live.
    void OnInstaller();
    /// Still on the belt: never tapped, nor counted.
    bool IsRiding() const { return !_wasTapped && !IsShredding; }
    bool IsFlying() const { return _flight.IsActive(); }

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;

private:
    engine::Tween _flight;
    bool _wasTapped = false;
};

}  // namespace game::odd_one_out
