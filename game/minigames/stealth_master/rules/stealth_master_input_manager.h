#pragma once

#include "game/minigames/shared/virtual_stick.h"

namespace game::stealth_master {

/// The thief's stick: a seventh of the screen wide, centred wherever the first finger comes down.
class StealthMasterInputManager final : public TouchListStick {
public:
    static constexpr float kWidthDivisor = 7;

    StealthMasterInputManager() : TouchListStick(kWidthDivisor, StickPress::Recenters) {}
};

}  // namespace game::stealth_master
