#pragma once

#include "game/art/characters/figure.h"
#include "game/minigames/lava_pipes/layouts.h"
#include "game/minigames/lava_pipes/rules/water_pipe_minigame_manager.h"

// The pieces that the forge is put together from, a file for each.
namespace game::lava_pipes {

/// The wall that the boards hang on: its middle at the foot of every board, leaning back as the camera looks down.
inline constexpr engine::Pose kWallPose{.Position = {0, 0.95f, 0.3f}, .Euler = {10, 0, 0}};
/// Under the drain of every board, on a rock in front of the wall.
inline constexpr engine::Vec3 kCauldronSpot{1.45f, -0.35f, -0.9f};
inline constexpr engine::Vec3 kDemonSpot{-1.25f, -0.35f, -2.7f};

/// A board of pieces on the wall, solved as its layout draws it, with the spout above its source column, the drain
/// under its sink column and the lava that fills them at the end. The demon reacts to every tap.
WaterPipeLevelBehaviour& AddBoard(engine::Node& wall, const BoardLayout& layout, WaterPipeMinigameManager& manager,
                                  art::Figure& demon);
/// The cauldron and its animator, whose "LevelCompleted" sends the lava down the board being played.
engine::Animator& AddCauldron(engine::Node& parent, WaterPipeMinigameManager& manager);
/// The demon who keeps the forge.
art::Figure& AddDemon(engine::Node& parent);
/// The basalt wall behind the boards, and the rocks in the lava before it.
void AddForgeWall(engine::Node& parent);

}  // namespace game::lava_pipes
