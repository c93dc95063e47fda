#pragma once

#include "engine/render/mesh.h"

// The yard's props, each lying along x with its base on y = 0 and its middle over the origin.
namespace game::animal_rescue {

/// A wooden crate `cells` long, its lid of planks showing which way it slides.
engine::Mesh CrateMesh(int cells);
/// A bale of hay `cells` long, tied with twine.
engine::Mesh HayBaleMesh(int cells);
/// A double arrow to lie on a block's top, about 1.8 long.
engine::Mesh SlideArrowMesh();
/// A run of white fence over `cells`, reaching further at each end to a post there.
engine::Mesh FenceMesh(int cells, float startReach, float endReach);
/// One leaf of the golden gate, hinged at the origin and reaching along +x.
engine::Mesh GateLeafMesh();
/// A white pillar with a golden dome, either side of the gate.
engine::Mesh GatePillarMesh();
/// A golden trough of apples, where the pig's run ends.
engine::Mesh TroughMesh();
/// The lawn of the yard, in a checker of cells, with its rim.
engine::Mesh LawnMesh();

}  // namespace game::animal_rescue
