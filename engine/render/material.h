#pragma once

#include <array>
#include <cstdint>

#include "engine/render/texture.h"

namespace engine {

/// How a surface gets its colour.
enum class Shading {
    Lit,
    Unlit,
    /// A drifting cell pattern mapped to `Ramp`, laid out in world space: lava, water, a portal.
    /// A vertex's emission makes it hotter there.
    Flow,
};

/// How a surface is combined with what lies behind it.
enum class Blending { Opaque, Alpha, Screen };

/// What an opaque surface has to do with a mask window: a window is where the surfaces that write a mask show on
/// screen, and the surfaces drawn inside it appear there and nowhere else (a lens that sees through things).
enum class Masking {
    /// Drawn as usual.
    None,
    /// Draws nothing, but marks its visible pixels as the window of mask `Mask`.
    Writes,
    /// Drawn only in the pixels of the window of mask `Mask`, over anything that lies in front of it there. Such
    /// surfaces are drawn from far to near, so a nearer one covers a farther one whole.
    DrawnInside,
};

/// How a mesh is drawn, beyond what its vertices say. A plain value: change a field and the next frame shows it.
struct Material {
    /// How it is lit, and how it is combined with what lies behind.
    Shading Shade = Shading::Lit;
    Blending Blend = Blending::Opaque;
    /// Multiplies the vertex colours.
    Color Tint = kWhite;
    /// The lit colour is mixed towards this one by its alpha: a flash, a highlight, a ghost.
    Color Flash = kTransparent;
    /// Width of the coloured outline in world units; for characters.
    float Outline = 0;
    /// Whether it casts a shadow, and whether its back faces are drawn too.
    bool CastsShadow = true;
    bool IsDoubleSided = false;

    /// A picture laid over the vertex colours by the uv.
    Texture Picture;
    /// Repeats of the picture across the uv range, or of the flow pattern in one world unit.
    Vec2 Tiling{1};
    /// Drift of the picture or the pattern, in repeats a second; it drifts on while time stands still.
    Vec2 Scroll{0};
    /// The colours of a flow, from its coolest to its hottest.
    std::array<Color, 4> Ramp{};
    /// Translucent things draw by rising order, and from far to near within one order.
    int Order = 0;
    /// Its part in a mask window, and that window's number (1 to 255). Only opaque surfaces take part; they cast no
    /// shadow while they do.
    engine::Masking Masking = engine::Masking::None;
    std::uint8_t Mask = 0;
};

}  // namespace engine
