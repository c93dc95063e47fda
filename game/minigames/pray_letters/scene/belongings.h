#pragma once

#include "engine/render/mesh.h"

// What people have, and what they pray for. Each stands on the origin, about 2 wide, with its best side towards -z.
namespace game::pray_letters {

engine::Mesh ShackMesh();
engine::Mesh VillaMesh();
/// A crate on wobbly wheels.
engine::Mesh SoapboxMesh();
engine::Mesh CarMesh();

}  // namespace game::pray_letters
