#pragma once

#include "engine/core/mesh_data.h"

// The props of the hoard and the matches, each a mesh of its own.
namespace game::throw_match {

/// A match is this long, foot to the top of its head, and breaks this far up.
inline constexpr float kMatchLength = 0.95f;
inline constexpr float kMatchBreak = 0.4f;
/// The box's top, where the spare matches stand.
inline constexpr float kBoxHeight = 0.5f;

/// The lower part of a match, from its foot up to the break.
engine::MeshData MatchFoot();
/// The rest, from the break to the top of its red head, built from the break.
engine::MeshData MatchTop();
/// A whole match, as the spares stand in the box.
engine::MeshData WholeMatch();
/// An open, red box with golden corners and a striking strip down its side, standing on the origin.
engine::MeshData MatchBox();
/// Bundles of banknotes heaped on the origin, about 1.8 across and 1.2 high, with gems among them.
engine::MeshData Hoard();
/// The glowing heap that the hoard burns down to.
engine::MeshData Cinders();

}  // namespace game::throw_match
