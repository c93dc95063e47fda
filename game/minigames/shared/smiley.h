#pragma once

#include "engine/core/mesh_data.h"

namespace game {

/// The faces that a round thing can wear.
enum class Smiley { Joyful, Wicked, Pleading, StarStruck };

/// Eyes, cheeks and a mouth that lie on a ball of radius 1 and look towards -z.
engine::MeshData SmileyFeatures(Smiley smiley);

}  // namespace game
