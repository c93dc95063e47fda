#pragma once

#include "engine/core/mesh_data.h"
#include "game/art/characters/look.h"

// The meshes that a figure is made of. Scenes use figure.h instead.
namespace game::art {

inline constexpr float kArmLength = 0.47f;
inline constexpr float kLegLength = 0.36f;
inline constexpr engine::Vec3 kHip{0.18f, kLegLength, 0.04f};

// These take a place, and a turn, of the right side to the left.
inline constexpr engine::Vec3 kMirrorPlace{-1, 1, 1};
inline constexpr engine::Vec3 kMirrorTurn{1, -1, -1};

/// The distance to the bare head, which is centred on the origin and looks along +z.
float SkullField(engine::Vec3 point);
/// The point of the face that is seen at this place from the front.
engine::Vec3 OnFace(engine::Vec2 place);
engine::Surface SkinOf(const Look& look);

// In the skull's space.
engine::MeshData BuildHead(const Look& look, Detail detail);
engine::MeshData BuildHair(const Look& look, Detail detail);
engine::MeshData BuildHeadwear(const Look& look, Detail detail);
engine::MeshData BuildEyewear(const Look& look, Detail detail);
engine::MeshData BuildFace(const Look& look, Detail detail, Expression expression, bool isBlinking);

/// Measured from the ground.
engine::MeshData BuildTorso(const Look& look, Detail detail);

// Each from its joint; arms and legs hang straight down.
engine::MeshData BuildArm(const Look& look, Detail detail);
engine::MeshData BuildLeg(const Look& look, Detail detail);
engine::MeshData BuildTail(const Look& look, Detail detail);

}  // namespace game::art
