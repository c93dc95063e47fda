/*
 * Puts the whole mini-game scene together and offers it to the game as an entry. BuildStudio
 * creates the manager first, since the camera, canvas and board are all stored on it, then builds
 * the board, the guide and the painter from one shared picture, so that their colours agree.
 */
#include "engine/ui/canvas.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/minigames/cube_painting/cube_painting.h"
#include "game/minigames/cube_painting/rules/grid_painter_minigame_manager.h"
#include "game/minigames/cube_painting/scene/pieces.h"

namespace game::cube_painting {
namespace {

using engine::Node;

/// From high above the near edge, so that the board reads as a grid and the easel shows over its far side.
constexpr art::Shot kShot{.Target = {0, kRestHeight + 0.4f, 1.2f}, .Distance = 27, .Pitch = 52};

MiniGameManager& BuildStudio(Node& root)
{
    auto& manager = root.Add<GridPainterMinigameManager>();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    manager.Camera = art::AddStageCamera(root, kShot);
    // Has to exist before the guide cards are added, as they are placed under its node.
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);

    art::AddHeavenBackdrop(
        root, {.Center = {0, -3.9f, 1}, .Size = {9, 12}, .HasFloor = false, .HasLandmark = false, .HasRims = false});
    art::AddTwinkles(root, {0, -1.5f, 1.5f}, {8, 1.5f, 8}, 10);

    const PictureLayout& picture = Picture();
    CubePaintController& board = AddBoard(root, picture);
    // Board and manager refer to each other, so both links are set here.
    board.Manager = manager;
    manager.CubePaintController = board;
    board.GuideImageManager = AddGuides(manager.Canvas->Node(), picture);
    // Dereferences the guide stored on the line above, so the two cannot be swapped.
    FollowGuide(*board.GuideImageManager, board);
    AddPainter(root, picture, board);
    return manager;
}

}  // namespace

MiniGameEntry GridPainter()
{
    // Passes the function itself, so no scene is built until the entry's builder is called.
    return {MiniGameTypes::GridPainter, 1, BuildStudio};
}

}  // namespace game::cube_painting
