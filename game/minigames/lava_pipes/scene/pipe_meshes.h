#pragma once

#include "engine/render/mesh.h"
#include "game/minigames/lava_pipes/rules/pipe_network.h"

// The pieces' meshes, for a cell of side 1 centred on the origin; the tile faces -z, towards the camera.
namespace game::lava_pipes {

/// The radius of a pipe, and how far its tube stands out of the tile.
inline constexpr float kPipeRadius = 0.2f;

/// A stone tile with an iron pipe along the piece's openings at 0 degrees: cold and dark when `isHot` is false, heated
/// bright when it is true.
engine::Mesh PieceMesh(PipeKind kind, bool isHot);
/// White tubes along the same openings, a little fatter than the pipe, for the lava that fills it.
engine::Mesh LavaCoreMesh(PipeKind kind);
/// A flanged iron stub along y from 0 to `length`, its own lava core in a second mesh.
engine::Mesh StubMesh(float length);
engine::Mesh StubLavaMesh(float length);

}  // namespace game::lava_pipes
