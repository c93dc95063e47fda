#pragma once

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"

// All scenery keeps one convention: the floor is at y = 0, and the camera looks along +z.
namespace game::art {

/// The height of hell's lava. What stands in it glows up to the floor.
inline constexpr float kLavaLevel = -0.7f;
/// How far the standard camera is from what it looks at.
inline constexpr float kViewDistance = 16;

// The haze begins just behind the subject, so tell the sky if the camera is much nearer or farther than usual.
engine::Skybox HeavenSky(float viewDistance = kViewDistance);
engine::Skybox HellSky(float viewDistance = kViewDistance);

// Suns that shine from the upper left, over the camera's shoulder.
engine::Light& AddHeavenSun(engine::Node& parent);
engine::Light& AddHellSun(engine::Node& parent);

}  // namespace game::art
