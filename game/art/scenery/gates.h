#pragma once

#include <array>

#include "engine/core/color.h"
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

/// What fills a portal, from its rim to its middle, and the light that it sheds.
struct PortalVeil {
    std::array<engine::Color, 4> Ramp{engine::Rgb(0xF0400E), engine::Rgb(0xFF6A14), engine::Rgb(0xFFA424),
                                      engine::Rgb(0xFFF6B0)};
    engine::Color Glow = engine::Rgb(0xFFA020, 0.55f);
};

HeavenGate& AddHeavenGate(engine::Node& parent, const engine::Pose& pose = {});
/// A horned ring of basalt round a sheet of fire, about 4 wide and 3.5 high. Stand it on a rock.
engine::Node& AddHellPortal(engine::Node& parent, const engine::Pose& pose = {}, const PortalVeil& veil = {});

}  // namespace game::art
