#pragma once

#include <cstdint>

namespace engine {

/// One of 32 groups of nodes, by which cameras, rays and collisions choose what they see. The game names its own.
using Layer = int;
/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr Layer kDefaultLayer = 0;
inline constexpr Layer kUiLayer = 5;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(Layer layer)
{
    return LayerMask{1} << layer;
}

}  // namespace engine
