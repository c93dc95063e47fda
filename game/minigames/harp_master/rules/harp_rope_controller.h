#pragma once

#include "engine/scene/node.h"
#include "game/minigames/shared/pot_mover.h"

namespace game::harp_master {

/// The harp's stick, whose radius is half the screen's width.
class HarpMasterInputManager final : public SingleFingerStick {
public:
    HarpMasterInputManager() : SingleFingerStick(2) {}
};

/// Lets the stick move its node sideways and up and down, within bounds of the world.
class HarpRopeController final : public PotMover {
public:
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;

private:
    engine::Vec3 TargetFor(engine::Vec2 ratio) const override
    {
        return {Between(MinX, MaxX, ratio.x), Between(MinY, MaxY, ratio.y), Node().Position().z};
    }
};

}  // namespace game::harp_master
