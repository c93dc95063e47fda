#pragma once

#include "engine/render/mesh.h"

// The book stands upright in its own space, with its spine on the y axis and its pages facing -z.
namespace game::judge_the_soul {

inline constexpr engine::Vec2 kPageSize{1.3f, 1.3f};
/// How far in front of the cover things are written.
inline constexpr float kInkDepth = -0.2f;

/// The cover with both blocks of pages.
engine::Mesh BookMesh();
/// One loose page, lying on the right.
engine::Mesh LeafMesh();
/// A golden star.
engine::Mesh DeedMarkMesh();
/// A red flame.
engine::Mesh SinMarkMesh();

}  // namespace game::judge_the_soul
