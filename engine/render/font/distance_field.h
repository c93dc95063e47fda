#pragma once

#include <cstdint>
#include <span>

#include "engine/render/bitmap.h"

namespace engine {

/// A shape is rasterised this many times finer than its distance field, along each axis.
inline constexpr int kCoveragePerTexel = 2;

/// Turns a smooth-edged shape into the distances to its edge, in every channel: 0.5 on the edge, 1 at `reach`
/// coverage pixels inside and 0 as far outside.
Bitmap ToDistanceField(std::span<const std::uint8_t> coverage, glm::ivec2 size, float reach);

}  // namespace engine
