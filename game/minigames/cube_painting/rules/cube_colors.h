#pragma once

#include "engine/core/color.h"

namespace game::cube_painting {

/// The three colours of the board, in the order in which they are painted.
enum class CubeColors { First = 0, Second = 1, Third = 2 };

inline constexpr int kCubeColorCount = 3;

/// What the cubes of the colour that is due flash after a wrong tap; clear for a value that is no colour.
constexpr engine::Color HintTintOf(CubeColors color)
{
    switch (color) {
        case CubeColors::First: return {0.33f, 0.56f, 0.71f, 1};
        case CubeColors::Second: return {1, 0.82f, 0.26f, 1};
        case CubeColors::Third: return {0.36f, 0.7f, 1, 1};
    }
    return engine::kTransparent;
}

}  // namespace game::cube_painting
