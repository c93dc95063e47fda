#pragma once

#include <cstdint>

namespace engine {

/// One of 32 groups of nodes, by which cameras, rays and collisions choose what they see. The game names its own.
using Layer = int;
/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

/// How many layers there are; nodes start on the default one, and UI elements stand on the UI layer.
inline constexpr int kLayerCount = 32;
inline constexpr Layer kDefaultLayer = 0;
inline constexpr Layer kUiLayer = 5;
/// Every layer.
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

/// The mask of one layer.
constexpr LayerMask MaskOf(Layer layer)
{
    return LayerMask{1} << layer;
}

}  // namespace engine
