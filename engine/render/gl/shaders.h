#pragma once

#include <string>

namespace engine::gl {

/// The programs that everything is drawn with. Opaque meshes are drawn in this order, which begins with those that
/// tend to hide the others. The lit programs that lamps may need have a twin for what lamps reach: a software
/// rasteriser runs a loop's body once even when it has nothing to do, so the lamps would cost every pixel of the scene.
enum class Shader {
    LitByVertex,
    LitByVertexInLamplight,
    LitByVertexShadowedByPixel,
    Lit,
    LitInLamplight,
    LitPicture,
    LitPictureInLamplight,
    Unlit,
    UnlitPicture,
    Outline,
    Flow,
    Sky,
    Depth,
    Flat,
    Smooth,
    Show,
    Count
};

inline constexpr int kPictureUnit = 0;
inline constexpr int kShadowUnit = 1;
inline constexpr int kShadowMapSize = 1280;

/// The GLSL text of one program.
struct ShaderSource {
    std::string Vertex;
    std::string Fragment;
};

ShaderSource SourceOf(Shader shader);

/// The twin of a lit program that also adds the lamps' light; any other program stays as it is.
Shader InLamplight(Shader shader);

}  // namespace engine::gl
