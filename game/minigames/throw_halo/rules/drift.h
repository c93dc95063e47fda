#pragma once

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace game::throw_halo {

/// Floats its node from side to side about its parent, so that a throw has to lead it.
class Drift : public engine::Component {
public:
    /// A negative reach sets out to the left.
    explicit Drift(float reach) : _reach(reach) {}

    /// How far to the right of where it is now it will be in a while.
    float ShiftIn(float seconds) const { return OffsetAt(_seconds + seconds) - OffsetAt(_seconds); }

private:
    static constexpr float kDegreesPerSecond = 48;

    float OffsetAt(float seconds) const { return _reach * engine::SinDegrees(seconds * kDegreesPerSecond); }

    void OnUpdate() override
    {
        _seconds += engine::Time::Delta();
        Node().SetLocalPosition(engine::kRight * OffsetAt(_seconds));
    }

    float _reach;
    float _seconds = 0;
};

}  // namespace game::throw_halo
