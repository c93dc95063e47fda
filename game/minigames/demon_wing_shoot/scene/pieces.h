#pragma once

#include "game/art/scenery/stage_camera.h"
#include "game/minigames/demon_wing_shoot/layouts.h"

// The pieces that the range is put together from. The wings fly along x over z = kLaneZ; the archer stands far in
// front of them, nearer the camera, and the bow looks along +z.
namespace game::demon_wing_shoot {

class DemonWingShootMiniGameManager;

inline constexpr float kLaneZ = 0.6f;
inline constexpr engine::Vec3 kArcherPlace{-0.4f, 0, -9.7f};
/// The bow's pivot, in the archer's hands.
inline constexpr engine::Vec3 kBowPlace{0.3f, 1.05f, -9.35f};
/// Nearly level, from behind the archer: the lane fills the middle of the picture, the archer the bottom third.
inline constexpr art::Shot kShot{.Target = {0.3f, 1.62f, 0.32f}, .Distance = 18, .Pitch = 5.4f};

/// The archer on a dais, with the bow, its arrows and their lasers, and the crosshair; the bow's stick is on the
/// manager's canvas. The archer reacts to the spawner's wings, so it comes after them.
void AddArcher(engine::Node& root, DemonWingShootMiniGameManager& manager, const RangeLayout& layout);
/// The spawner with its wings, and the backstop behind the lane that every arrow that misses meets.
void AddWings(engine::Node& root, DemonWingShootMiniGameManager& manager, const RangeLayout& layout);
/// The count of wings shot down, under the HUD's band.
void AddCounter(engine::Node& canvas, DemonWingShootMiniGameManager& manager);

}  // namespace game::demon_wing_shoot
