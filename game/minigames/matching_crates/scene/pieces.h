#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "game/minigames/matching_crates/layouts.h"
#include "game/minigames/matching_crates/rules/match_duplicates_mini_game_manager.h"

// The pieces that the loading yard is put together from. The truck stands with its bed open towards the crates, which
// roll along a dock behind it, from the right to the left of the screen.
namespace game::matching_crates {

/// The top of the truck bed's floor, and the inside of its walls.
inline constexpr float kBedTop = 0.7f;
inline constexpr engine::Vec2 kBedHalfSize{1.75f, 1.4f};
inline constexpr float kBedMiddleZ = -0.1f;
/// The top of the dock that the crates roll on, and the middle of their row.
inline constexpr float kDockTop = 0.55f;
inline constexpr float kRowZ = 2.45f;
/// The crates' row is their parent's z axis, turned to run along the world's x and enlarged by this much.
inline constexpr float kLaneScale = 1.2f;
inline constexpr float kFruitRadius = 0.25f;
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

/// The crate's own space: it faces -z, stands on y = 0 and is at most 1 unit wide and deep.
ReleaseCase& AddCrate(engine::Node& lane, const CrateLayout& layout, float waitingZ);

/// The crates of one variant in a lane of their own, and its fruit under the parent of all fruit.
MatchDuplicatesLevelData& BuildLevel(engine::Node& level, const LevelLayout& layout, engine::Node& fruitParent,
                                     std::uint64_t seed);

}  // namespace game::matching_crates
