#pragma once

#include "engine/core/mesh_data.h"
#include "engine/motion/spline_follower.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/minigames/stack_hell/layouts.h"
#include "game/minigames/stack_hell/rules/player_behaviour.h"
#include "game/minigames/stack_hell/rules/stack_hell_controller.h"

// The pieces that the hell road is put together from, a file for each.
namespace game::stack_hell {

/// The colliders that the tower stands on.
inline constexpr engine::Layer kGroundLayer = 9;
/// A loose block is a little smaller than one of the tower.
inline constexpr float kBlockSize = 0.94f * kUnit;
inline constexpr float kLooseBlockSize = 0.8f * kUnit;

/// A brimstone cube, glowing from within, a block's size across.
engine::MeshData BrimstoneBlock();

/// The lava sea, the rocks and fires beside the road, and the far skyline, for a road of this length.
void AddHellLand(engine::Node& parent, float length);
/// The road, its pieces and the staircase of one variant. The path and the finish check are fitted to its length.
StackHellLevel& BuildCourse(engine::Node& root, const CourseLayout& layout, StackHellController& controller);
/// The staircase and the light above it, from its first step at z.
void AddStaircase(engine::Node& level, float z);
/// The rider on its first block, with its reach and its follower.
PlayerBehaviour& AddRider(engine::Node& parent, engine::SplinePath& path, StackHellController& controller);
/// The camera on its own follower.
CameraController& AddChaseCamera(engine::Node& parent, engine::SplinePath& path, PlayerBehaviour& rider);

/// A trigger box on the node.
engine::BoxCollider& AddTriggerBox(engine::Node& node, engine::Vec3 size, engine::Vec3 center = engine::Vec3(0));
/// Something for the tower to stand on, whose top is at the node's height plus `top`.
void AddGround(engine::Node& node, engine::Vec3 size, float top);

}  // namespace game::stack_hell
