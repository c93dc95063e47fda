/*
 * Runs the painting from set-up to finish. OnInstaller() lays the cube list out in rows and queues
 * the colours; OnInitialize() then dresses the cubes and subscribes to their taps. A tap is
 * compared with the front of the queue: a match paints the whole colour and moves the guide on, a
 * mismatch makes the due colour show itself. The third match closes the board to taps and, after a
 * delay, starts the wave and the manager's ending.
 */
#include "game/minigames/cube_painting/rules/cube_paint_controller.h"

#include <algorithm>

#include "game/face/vibration_manager.h"
#include "game/minigames/cube_painting/rules/grid_painter_minigame_manager.h"

namespace game::cube_painting {
namespace {

using engine::Tween;

// Counted from the third right tap, this lets the last colour turn over before the wave moves the
// same cubes again. Picture() has eleven cubes of the third colour, so the last one starts at 10 *
// 0.015 = 0.15 s and is back up two legs of 0.1 s later, at 0.35 s.
constexpr float kFinishDelay = 0.5f;

constexpr float kPaintDipSeconds = 0.1f;
/// The cubes of a colour dip one after another, in the order of the list.
constexpr float kPaintStagger = 0.015f;
constexpr float kHintSeconds = 0.2f;

constexpr float kWaveDipSeconds = 0.1f;
/// Along each diagonal; the flash runs three times as fast as the dip.
constexpr float kWaveDipStagger = 0.075f;
constexpr float kWaveFlashStagger = 0.025f;
constexpr float kWaveFlashSeconds = 0.1f;
constexpr int kWaveSide = 7;

}  // namespace

void CubePaintController::OnInstaller()
{
    _gridInformation = GridInformation<CubeColors>([this](CubeColors color) { return CalculateEachCubeCount(color); });
    _colorQueue = {};
    GuideImageManager->OnInstaller();

    // The counts must be taken first, since the side is the root of their sum: 49 cubes give 7.
    // For a number that is not a square the loops round the side up, run out of cubes or rows, and
    // at() throws.
    const float side = _gridInformation.GetGridRowCount();
    std::size_t placed = 0;
    for (int row = 0; static_cast<float>(row) < side; ++row) {
        std::vector<engine::Ref<PaintCube>>& cubes = PaintCubes.at(row).Row;
        int column = 0;
        do {
            cubes.push_back(PaintCubeList.at(placed++));
        } while (static_cast<float>(++column) < side);
    }
    for (const engine::Ref<PaintCube>& cube : PaintCubeList) {
        cube->StoreRestHeight();
    }
    for (const CubeColors color : {CubeColors::First, CubeColors::Second, CubeColors::Third}) {
        _colorQueue.push(color);
    }
}

void CubePaintController::OnInitialize()
{
    for (const engine::Ref<PaintCube>& cube : PaintCubeList) {
        // The blank look has to be in Materials before InitializeMaterials() puts it on.
        cube->Materials.Initial = PaintCubeMaterialBase.Initial;
        cube->Materials.FirstColor = PaintCubeMaterialBase.FirstColor;
        cube->Materials.SecondColor = PaintCubeMaterialBase.SecondColor;
        cube->Materials.ThirdColor = PaintCubeMaterialBase.ThirdColor;
        cube->InitializeMaterials();
        cube->OnTryPaint.Add(this, &CubePaintController::PaintAllByColor);
    }
}

int CubePaintController::CalculateEachCubeCount(CubeColors color) const
{
    return static_cast<int>(std::ranges::count_if(
        PaintCubeList, [color](const engine::Ref<PaintCube>& cube) { return cube->Color == color; }));
}

void CubePaintController::PaintAllByColor(CubeColors color)
{
    if (_isGameFinish || _colorQueue.empty()) {
        return;
    }
    const CubeColors due = _colorQueue.front();
    // A painted colour has left the queue, so tapping it again counts as wrong too.
    if (color != due) {
        WrongSelection(due);
        return;
    }
    CorrectSelection(color);
    _colorQueue.pop();
    GuideImageManager->Iterate();
    ColorPainted.Raise(color);
}

void CubePaintController::CorrectSelection(CubeColors color)
{
    if (++_paintedCube > 2) {
        _isGameFinish = true;
        Tween::After(Node(), kFinishDelay, [this] { Finish(); });
    }
    int order = 0;
    for (const engine::Ref<PaintCube>& cube : PaintCubeList) {
        if (cube->Color != color) {
            continue;
        }
        // Stops a hint's dip and flash that may still be running. A tint left halfway goes when
        // OnCorrectSelection() replaces the whole material.
        Tween::CancelAll(cube->Node());
        cube->PaintedCorrect = true;
        // Back to where it rests, not to where it was: a hint may have been halfway down.
        cube->Dip(kPaintDipSeconds, static_cast<float>(order++) * kPaintStagger,
                  [&cube = *cube] { cube.OnCorrectSelection(); });
    }
}

void CubePaintController::WrongSelection(CubeColors color)
{
    VibrationManager::Vibrate(HapticPreset::Warning);
    const engine::Color tint = HintTintOf(color);
    for (const engine::Ref<PaintCube>& cube : PaintCubeList) {
        // A cube still in its hint is passed over. Starting again would make FlashTint() take the
        // half-flashed tint as the colour to return to.
        if (cube->Color != color || cube->PaintedWrong) {
            continue;
        }
        Tween::CancelAll(cube->Node());
        cube->PaintedWrong = true;
        cube->Dip(kHintSeconds, 0, [&cube = *cube] { cube.OnWrongSelection(); });
        cube->FlashTint(tint, kHintSeconds, 0);
        cube->Wiggle();
    }
    WrongTapped.Raise(color);
}

void CubePaintController::Wave()
{
    for (int row = 0; row < kWaveSide; ++row) {
        for (int column = 0; column < kWaveSide; ++column) {
            PaintCube& cube = *PaintCubes.at(row).Row.at(column);
            // Cubes with the same sum move together: row 0, column 0 starts at once, and the
            // opposite corner, with 12, flashes after 0.3 s and dips after 0.9 s.
            const auto diagonal = static_cast<float>(row + column);
            cube.Dip(kWaveDipSeconds, diagonal * kWaveDipStagger,
                     [] { VibrationManager::Vibrate(HapticPreset::MediumImpact); });
            cube.FlashTint(engine::kWhite, kWaveFlashSeconds, diagonal * kWaveFlashStagger);
        }
    }
    PictureFinished.Raise();
}

void CubePaintController::VibrateSelection()
{
    VibrationManager::Vibrate(HapticPreset::Selection);
}

void CubePaintController::CheckPainted(CubeColors /*color*/)
{
    if (_paintedCube >= std::ssize(PaintCubeList) - 1) {
        Finish();
    }
    ++_paintedCube;
}

std::optional<CubeColors> CubePaintController::DueColor() const
{
    return _colorQueue.empty() ? std::nullopt : std::optional(_colorQueue.front());
}

void CubePaintController::Finish()
{
    Wave();
    Manager->FinishGame();
    Manager->Score();
    CleanParticle->SetActive(true);
}

}  // namespace game::cube_painting
