#pragma once

#include "engine/render/texture.h"

namespace engine {

/// The tile that flows are made from: red is the distance from a cell's border, green and blue are two soft noises,
/// and alpha is a number for each cell.
Texture FlowPattern();

}  // namespace engine
