#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

// Light in the air. Positions are in the parent's space.
namespace game::art {

/// A soft light of this diameter that faces the camera; the colour's alpha is its strength.
engine::SpriteRenderer& AddGlow(engine::Node& parent, engine::Vec3 position, float size, engine::Color color);
/// A slowly turning sunburst, to stand behind a prize.
engine::SpriteRenderer& AddRays(engine::Node& parent, engine::Vec3 position, float size, engine::Color color);

// These keep about `count` lights alive in a box.
engine::ParticleSystem& AddTwinkles(engine::Node& parent, engine::Vec3 center, engine::Vec3 size, int count = 12);
engine::ParticleSystem& AddEmbers(engine::Node& parent, engine::Vec3 center, engine::Vec3 size, int count = 24);

}  // namespace game::art
