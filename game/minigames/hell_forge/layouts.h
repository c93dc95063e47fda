#pragma once

#include <vector>

#include "engine/core/math.h"

namespace game::hell_forge {

/// What the forge makes, which is the shape cut into the mould.
enum class Forging { HornedCrown, Sword };

/// One variant of the forge.
struct ForgeLayout {
    Forging Piece = Forging::HornedCrown;
    /// Where the mould's middle stands on the floor, across and in depth.
    engine::Vec2 Place{0};
    /// The part of the mould's top that takes the lava, across and in depth.
    engine::Vec2 Cavity{1, 1};
    /// How far to either side the mould slides on its rails, and how long one way and back takes; 0 stands still.
    float Sway = 0;
    float SwaySeconds = 1;
    /// How the forged piece is turned and scaled once it has risen to face the camera.
    engine::Pose Shown;
};

const std::vector<ForgeLayout>& ForgeLayouts();

}  // namespace game::hell_forge
