#pragma once

#include "engine/scene/node.h"

// The ways into the two realms. Both face -z.
namespace game::art {

/// The golden gate, about 5 wide and 5 high, on its steps.
class HeavenGate : public engine::Component {
public:
    /// The height of the top step.
    static constexpr float kThreshold = 0.4f;
    /// As the gate is built.
    static constexpr float kAjar = 0.48f;

    engine::Ref<engine::Node> LeftDoor;
    engine::Ref<engine::Node> RightDoor;

    /// From 0, shut, to 1, wide open; at once.
    void SetOpenness(float openness);
    /// The same, swinging there over this time.
    void Swing(float openness, float seconds);
};

HeavenGate& AddHeavenGate(engine::Node& parent, const engine::Pose& pose = {});
/// A horned ring of basalt round a sheet of fire, about 4 wide and 3.5 high. Stand it on a rock.
engine::Node& AddHellPortal(engine::Node& parent, const engine::Pose& pose = {});

}  // namespace game::art
