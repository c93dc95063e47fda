#pragma once

#include "engine/render/mesh.h"

// What lies about on hell's floors. Each rests on y = 0, about its middle.
namespace game::art {

/// A grinning skull about 0.5 across, looking along -z.
engine::Mesh SkullMesh();
/// A thigh bone about 0.8 long, along x.
engine::Mesh BoneMesh();

}  // namespace game::art
