#include <cmath>

#include "engine/motion/tween.h"
#include "engine/testing/gestures.h"
#include "game/minigames/cube_painting/rules/cube_paint_controller.h"
#include "game/minigames/cube_painting/rules/grid_painter_minigame_manager.h"
#include "game/testing/scripted_player.h"

namespace game::cube_painting {
namespace {

/// Long enough to find the lit card, and that colour's part of the picture on the easel.
constexpr float kLookingSeconds = 2.6f;

/// The cube of the colour due that is still and nearest the middle of the board: the easiest to hit.
engine::Ref<engine::Node> CubeToTap(const CubePaintController& board, CubeColors due)
{
    engine::Ref<engine::Node> best;
    float bestDistance = 0;
    for (const engine::Ref<PaintCube>& cube : board.PaintCubeList) {
        const engine::Vec3 place = cube->Node().Position();
        const float distance = std::hypot(place.x, place.z);
        if (cube->Color == due && !engine::Tween::IsTweening(cube->Node()) && (!best || distance < bestDistance)) {
            best = cube->Node();
            bestDistance = distance;
        }
    }
    return best;
}

/// Reads which card is lit, and taps a cube that the picture shows in that colour.
engine::Routine Paint(engine::Ref<MiniGameManager> /*miniGame*/, Goal /*goal*/)
{
    const engine::Ref<GridPainterMinigameManager> manager = GridPainterMinigameManager::Instance;
    if (!manager || !manager->CubePaintController || manager->CubePaintController->IsGameFinished()) {
        co_return;
    }
    co_await engine::Seconds(kLookingSeconds);
    if (!manager || !manager->CubePaintController) {
        co_return;
    }
    const CubePaintController& board = *manager->CubePaintController;
    const auto due = static_cast<CubeColors>(board.GuideImageManager->Index());
    if (board.IsGameFinished() || board.PaintedColors() > board.GuideImageManager->Index()) {
        co_return;
    }
    // Cubes that are still dipping from a hint are left to come back first.
    const engine::Ref<engine::Node> cube = CubeToTap(board, due);
    if (cube) {
        co_await engine::gestures::TapOn(cube);
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::GridPainter, Paint}};
}

}  // namespace game::cube_painting
