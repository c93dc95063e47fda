#pragma once

#include <array>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// Four numbers from 0 to 1 in a byte each, as vertices carry them.
using Packed = std::array<std::uint8_t, 4>;

inline Packed Pack(Vec4 values)
{
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(values.x), byte(values.y), byte(values.z), byte(values.w)};
}

}  // namespace engine
