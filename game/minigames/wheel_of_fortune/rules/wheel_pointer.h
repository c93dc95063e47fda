#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game::wheel_of_fortune {

/// The pointer over a wheel. It flicks aside each time one of the pegs between the slices passes under it, and
/// swings back.
class WheelPointer : public engine::Component {
public:
    /// Pegs stand at every multiple of this angle on the disc.
    static constexpr float kPegDegrees = 60;
    static constexpr float kFlickDegrees = 28;
    /// How fast the pointer swings back, per second.
    static constexpr float kSettleRate = 9;

    /// The disc that turns beneath it.
    engine::Ref<engine::Node> Disc;

    /// Pegs passed since it was made.
    int Ticks() const { return _ticks; }

protected:
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    float _lastAngle = 0;
    /// The disc's turn since it was enabled, unwrapped.
    float _travelled = 0;
    float _flick = 0;
    int _ticks = 0;
};

}  // namespace game::wheel_of_fortune
