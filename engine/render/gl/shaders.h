#pragma once

#include <string>

namespace engine::gl {

/// The programs that everything is drawn with. Opaque meshes are drawn in this order, which begins with those that
/// tend to hide the others.
enum class Shader { LitByVertex, Lit, LitPicture, Unlit, UnlitPicture, Outline, Flow, Sky, Depth, Flat, Smooth, Count };

inline constexpr int kPictureUnit = 0;
inline constexpr int kShadowUnit = 1;
inline constexpr int kShadowMapSize = 1280;

/// The GLSL text of one program.
struct ShaderSource {
    std::string Vertex;
    std::string Fragment;
};

ShaderSource SourceOf(Shader shader);

}  // namespace engine::gl
