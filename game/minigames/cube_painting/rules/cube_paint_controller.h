#pragma once

#include <optional>
#include <queue>
#include <vector>

#include "game/minigames/cube_painting/rules/grid_information.h"
#include "game/minigames/cube_painting/rules/guide_image.h"
#include "game/minigames/cube_painting/rules/paint_cube.h"

namespace game::cube_painting {

class GridPainterMinigameManager;

/// The board: takes the taps of its cubes, paints the colours in their order, and ends with a wave over the picture.
class CubePaintController : public engine::Component {
public:
    /// One row of the board, which the set-up fills.
    struct Cubes {
        std::vector<engine::Ref<PaintCube>> Row;
    };

    engine::Ref<GridPainterMinigameManager> Manager;
    /// Every cube of the board, row after row.
    std::vector<engine::Ref<PaintCube>> PaintCubeList;
    /// One entry for each row.
    std::vector<Cubes> PaintCubes;
    cube_painting::PaintCubeMaterialBase PaintCubeMaterialBase;
    /// Switched on at the finish.
    engine::Ref<engine::Node> CleanParticle;
    engine::Ref<cube_painting::GuideImageManager> GuideImageManager;

    /// A colour has been painted, and the guide has moved on.
    engine::Event<CubeColors> ColorPainted;
    /// A wrong tap, with the colour that is due.
    engine::Event<CubeColors> WrongTapped;
    /// The wave runs over the finished picture.
    engine::Event<> PictureFinished;

    /// Before activation: the rows, the counts and the order of the colours.
    void OnInstaller();
    /// After activation: every cube puts on the blank look and listens to its taps.
    void OnInitialize();

    int CalculateEachCubeCount(CubeColors color) const;
    /// A cube of this colour was tapped.
    void PaintAllByColor(CubeColors color);
    void CorrectSelection(CubeColors color);
    void WrongSelection(CubeColors color);
    void Wave();

    // For the scene's events.
    void SwitchColor(CubeColors /*color*/) {}
    void ColorSwitcher(CubeColors /*color*/) {}
    void VibrateSelection();
    void CheckPainted(CubeColors color);

    /// The colour to paint next, if any is left.
    std::optional<CubeColors> DueColor() const;
    bool IsGameFinished() const { return _isGameFinish; }
    /// How many colours have been painted.
    int PaintedColors() const { return _paintedCube; }
    const GridInformation<CubeColors>& Grid() const { return _gridInformation; }

private:
    void Finish();

    int _paintedCube = 0;
    GridInformation<CubeColors> _gridInformation;
    std::queue<CubeColors> _colorQueue;
    bool _isGameFinish = false;
};

}  // namespace game::cube_painting
