#pragma once

#include <vector>

#include "game/art/scenery/stage_camera.h"
#include "game/minigames/rope_shapes/layouts.h"

// The pieces that the rope board is put together from. The ropes hang in the plane z = kRopeDepth, from posts on a
// beam down to handles that rest above a shelf.
namespace game::rope_shapes {

inline constexpr art::Shot kShot{.Target = {0, 2.45f, 0}, .Distance = 13, .Pitch = 8};
inline constexpr float kRopeDepth = -0.3f;
inline constexpr float kPostHeight = 3.1f;
inline constexpr float kHandleHeight = -0.55f;
inline constexpr float kFloorHeight = -1.45f;

/// The frame that the ropes hang in: a beam across two columns, and a shelf below with a socket under each handle.
void AddBoard(engine::Node& parent, const BoardLayout& board);
/// A post on the beam, the rope that hangs from it, its handle, and what brings them to life.
ShapeRope& AddShapeRope(engine::Node& parent, const RopeLayout& layout);
/// The angel who sits on the beam and cheers whenever two ropes trade posts.
void AddWatcher(engine::Node& parent, const std::vector<engine::Ref<ShapeRope>>& ropes);

}  // namespace game::rope_shapes
