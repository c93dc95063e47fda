/*
 * Follows the disc's angle after each frame's updates, adds up its turn, and kicks the pointer
 * aside when that total crosses a peg.
 */
#include "game/minigames/wheel_of_fortune/rules/wheel_pointer.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace game::wheel_of_fortune {

void WheelPointer::OnEnable()
{
    _lastAngle = Disc->LocalEuler().z;
}

void WheelPointer::OnLateUpdate()
{
    const float angle = Disc->LocalEuler().z;
    // The shortest signed turn, so passing 0 is no jump: from 350 to 10, -340 + 540 is 200, less
    // 180 gives 20.
    const float step = std::fmod(angle - _lastAngle + 540.0f, 360.0f) - 180.0f;
    _lastAngle = angle;
    const float before = std::floor(_travelled / kPegDegrees);
    _travelled += step;
    if (std::floor(_travelled / kPegDegrees) != before) {
        ++_ticks;
        // The peg pushes the tip along with the disc's turn.
        _flick = step < 0 ? kFlickDegrees : -kFlickDegrees;
    }
    _flick *= std::exp(-kSettleRate * engine::Time::Delta());
    Node().SetLocalEuler({0, 0, _flick});
}

}  // namespace game::wheel_of_fortune
