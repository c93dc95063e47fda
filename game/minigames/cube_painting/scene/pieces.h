#pragma once

#include "engine/scene/node.h"
#include "game/minigames/cube_painting/layouts.h"
#include "game/minigames/cube_painting/rules/cube_paint_controller.h"

// The pieces that the studio is put together from, a file for each.
namespace game::cube_painting {

/// The height of the cubes' middles at rest, high enough above the dips' depth for a dip to show.
inline constexpr float kRestHeight = -2.3f;
inline constexpr float kCubeSize = 0.8f;
/// From one cube's middle to the next.
inline constexpr float kCubePitch = 0.93f;
/// The board's middle, on the plinth.
inline constexpr engine::Vec3 kBoardMiddle{0, kRestHeight, 0};

/// The cubes, each wearing its colour until the set-up takes it off them; the plinth under them; and the sparkles of
/// the finish. The board is not yet given its manager or its guide.
CubePaintController& AddBoard(engine::Node& root, const PictureLayout& picture);
/// The row of cards, below the HUD, that shows the order of the colours.
GuideImageManager& AddGuides(engine::Node& canvas, const PictureLayout& picture);
/// Keeps the card that is due breathing.
void FollowGuide(GuideImageManager& guide, CubePaintController& board);
/// The angel painter at her easel, which holds the picture to paint. She follows the board.
void AddPainter(engine::Node& root, const PictureLayout& picture, CubePaintController& board);

}  // namespace game::cube_painting
