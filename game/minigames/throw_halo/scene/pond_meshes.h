#pragma once

#include "engine/render/mesh.h"

// Each stands on its origin.
namespace game::throw_halo {

inline constexpr float kFountainHeight = 1.5f;

/// A notched leaf with a radius of 1.
engine::Mesh LilyPadMesh();
/// A blossom with a radius of about 1.
engine::Mesh LotusMesh();
/// A tuft of bulrushes about 2 high.
engine::Mesh ReedsMesh();
/// Two marble bowls, the lower with a radius of 0.8.
engine::Mesh FountainMesh();
/// An arch across x with an outer radius of 1.
engine::Mesh RainbowMesh();

}  // namespace game::throw_halo
