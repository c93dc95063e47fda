#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "game/minigames/matching_crates/layouts.h"
#include "game/minigames/matching_crates/rules/match_duplicates_mini_game_manager.h"

// The pieces that the loading yard is put together from. The truck is seen from behind, its tailgate nearest; the
// crates roll along a dock beyond its cab, from the right to the left of the screen.
namespace game::matching_crates {

/// The top of the truck bed's floor, and the inside of its walls. The tailgate is its near edge, the cab its far one.
inline constexpr float kBedTop = 0.7f;
inline constexpr engine::Vec2 kBedHalfSize{1.6f, 1.4f};
inline constexpr float kBedMiddleZ = -0.35f;
/// The top of the dock that the crates roll on, and the middle of their row. The row stands far enough beyond the
/// cab that its roof hides none of a crate, and low enough that a carried fruit clears the crates' walls.
inline constexpr float kDockTop = 0.75f;
inline constexpr float kRowZ = 3.2f;
/// The row stands a little to the right, leaving room for the angel at its left end.
inline constexpr float kRowX = 0.62f;
inline constexpr float kDockZ = kRowZ + 1;
inline constexpr float kDockDepth = 3.7f;
/// The crates' row is their parent's z axis, turned to run along the world's x and enlarged by this much.
inline constexpr float kLaneScale = 1.45f;
inline constexpr float kFruitRadius = 0.26f;
/// Walls and areas that no touch should meet.
inline constexpr engine::Layer kFrameLayer = 9;

/// The colliders that the manager tests a dropped fruit against.
struct TruckColliders {
    engine::Collider& Bed;
    engine::Collider& Back;
    engine::Collider& Release;
};

/// The truck and its walled bed, the dock behind it and the areas of the play, all under the parent.
TruckColliders AddTruck(engine::Node& parent);
void AddDock(engine::Node& parent);
/// Fruit trees on the clouds beyond the dock.
void AddOrchard(engine::Node& parent);

/// A glossy fruit of its kind, upright, about kFruitRadius round.
engine::Mesh FruitMesh(Fruit kind);
engine::Color FruitColor(Fruit kind);
/// A loose fruit lying on the bed.
MoveableObject& AddFruit(engine::Node& parent, Fruit kind, engine::Vec3 position, float yaw);
/// Its soft shadow on the bed, which follows it about.
void AddFruitShadow(engine::Node& parent, MoveableObject& fruit);

/// The crate's own space: it faces -z, stands on y = 0 and is at most 1 unit wide and deep.
ReleaseCase& AddCrate(engine::Node& lane, const CrateLayout& layout, float waitingZ);

/// The crates of one variant in a lane of their own, and its fruit under the parent of all fruit.
MatchDuplicatesLevelData& BuildLevel(engine::Node& level, const LevelLayout& layout, engine::Node& fruitParent,
                                     std::uint64_t seed);

}  // namespace game::matching_crates
