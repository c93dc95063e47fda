#pragma once

#include <string>

#include "engine/core/mesh_data.h"
#include "game/minigames/hell_forge/layouts.h"

// The meshes of a mould and of what it casts, made from its layout.
namespace game::hell_forge {

/// The stone round the cavity, on every side.
inline constexpr float kRim = 0.3f;
inline constexpr float kGaugeLength = 1.1f;
inline constexpr float kGaugeHeight = 0.13f;

/// A name that tells apart the meshes of every layout.
std::string NameOf(const char* part, const ForgeLayout& layout);
/// The stone block, as wide and deep as the cavity and its rim, and as high as a mould's top.
engine::Vec3 BlockSize(const ForgeLayout& layout);
/// The piece's outline lying flat, from y = 0 up to y = height.
engine::MeshData Flat(Forging piece, engine::Vec2 size, float height, engine::Surface surface);
/// The block with its cavity, its horns and the frame of its gauge, standing on y = 0.
engine::MeshData BuildBlock(const ForgeLayout& layout);
/// The gold that the forge makes, standing in its own plane and facing the camera.
engine::MeshData BuildPiece(const ForgeLayout& layout);

}  // namespace game::hell_forge
