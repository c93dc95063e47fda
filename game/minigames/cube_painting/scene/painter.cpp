/*
 * Sets the scene behind the board: an easel with the finished picture, and an angel who holds a
 * brush and palette. The mesh functions build each prop around its own origin, and AddPainter
 * places them under the root or in the angel's hands. It then ties the angel to three board
 * events, so that a paint, a wrong tap and the finish each change her mood and start a move. Those
 * handlers keep references to scene objects, and the paint handler to the board as well, so these
 * must live as long as the handlers can be called.
 */
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/scenery/clouds.h"
#include "game/minigames/cube_painting/scene/pieces.h"

namespace game::cube_painting {
namespace {

using namespace engine;

namespace surfaces = art::surfaces;

/// Behind the board, on a cloud: the easel to the left, its painter to the right.
constexpr float kCloudTop = -2.95f;
constexpr Vec3 kEaselFoot{-1.6f, kCloudTop, 4.7f};
constexpr float kEaselScale = 1.3f;
constexpr Vec3 kPainterFoot{2, kCloudTop, 4.2f};
constexpr float kPainterScale = 1.4f;
/// Turned a little towards the board.
constexpr float kPainterYaw = 200;

/// Leaned back, so that the camera above sees the picture square on.
constexpr float kCanvasTilt = 32;
constexpr float kCanvasHeight = 1.3f;
// The pitch exceeds the cell size by 0.04, which is the white gap between neighbouring cells.
constexpr float kCellPitch = 0.29f;
constexpr float kCellSize = 0.25f;
// Seven cells a side give 7 * 0.29 + 0.2 = 2.23, which leaves a white border of 0.12 around the
// outer cells.
constexpr float kCanvasSide = kBoardSide * kCellPitch + 0.2f;
constexpr float kFrameWidth = 0.12f;

constexpr Pose kBrushInHand{.Position = {0.02f, 0.02f, 0.02f}, .Euler = {-20, 0, -30}};
constexpr Pose kPaletteInHand{.Position = {-0.1f, 0, -0.05f}, .Euler = {-70, 0, 10}};
constexpr float kBrushLength = 0.62f;

/// The picture as it should come out: bright enough to read across the board.
MeshData TargetPicture(PictureLayout picture)
{
    MeshData canvas;
    canvas.Add(shapes::Box({kCanvasSide, kCanvasSide, 0.08f}, 0.02f, art::Matte(kWhite)));
    // Distance between the middles of opposite bars. With a canvas of 2.23 it is 2.35, so a bar's
    // middle lies at 1.175 and its inner edge at 1.115, just on the canvas edge. Each bar is one
    // frame width longer than this, so that the bars overlap at the corners and leave no notch.
    const float frame = kCanvasSide + kFrameWidth;
    for (const float sign : {-1.0f, 1.0f}) {
        canvas.Add(shapes::Box({frame + kFrameWidth, kFrameWidth, 0.14f}, 0.04f, surfaces::kBrightGold),
                   {.Position = {0, sign * frame / 2, 0}});
        canvas.Add(shapes::Box({kFrameWidth, frame + kFrameWidth, 0.14f}, 0.04f, surfaces::kBrightGold),
                   {.Position = {sign * frame / 2, 0, 0}});
    }
    // Centres the grid on the canvas: with seven cells the middle is 3, and columns 0 to 6 run
    // from -0.87 to 0.87. Rows are subtracted the other way round, so that row 0 comes out at the
    // top.
    const float middle = (kBoardSide - 1) / 2.0f;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            const Color paint = PaintOf(picture, ColorAt(picture, row, column));
            // The viewer's side is negative z. The canvas face lies at -0.04 and a cell spans
            // -0.07 to -0.03, so it is sunk in slightly and stands out by 0.03, without two faces
            // in one plane.
            canvas.Add(shapes::Box({kCellSize, kCellSize, 0.04f}, 0.02f, {paint, 0.3f, 0, 0.25f}),
                       {.Position = {(static_cast<float>(column) - middle) * kCellPitch,
                                     (middle - static_cast<float>(row)) * kCellPitch, -0.05f}});
        }
    }
    return canvas;
}

/// Drawn leaning back like the picture on it, from feet at its origin; the legs stand behind the picture.
MeshData Easel()
{
    // Clears the back of the frame, whose depth of 0.14 reaches only to 0.07.
    constexpr float kBehind = 0.14f;
    MeshData easel;
    // The legs end 0.25 above the canvas, so their tips show over the gold frame, which rises
    // 0.12.
    const float top = kCanvasHeight + kCanvasSide / 2 + 0.25f;
    for (const float side : {-1.0f, 1.0f}) {
        easel.Add(
            shapes::Rod({{side * 0.8f, 0, kBehind}, 0.06f}, {{side * 0.22f, top, kBehind}, 0.05f}, surfaces::kWood));
    }
    easel.Add(shapes::Box({kCanvasSide + 0.4f, 0.1f, 0.26f}, 0.03f, surfaces::kDarkWood),
              {.Position = {0, kCanvasHeight - kCanvasSide / 2 - 0.1f, 0}});
    return easel;
}

// The handle starts below the origin, so that the hand grips it a little way up. The bristles are
// a mesh of their own, because they alone change colour.
MeshData BrushHandle()
{
    MeshData brush;
    brush.Add(shapes::Rod({{0, -0.12f, 0}, 0.035f}, {{0, kBrushLength, 0}, 0.028f}, surfaces::kWood));
    brush.Add(shapes::Box({0.08f, 0.05f, 0.06f}, 0.015f, surfaces::kGold), {.Position = {0, kBrushLength, 0}});
    return brush;
}

/// White, to take the tint of the paint.
MeshData Bristles()
{
    return shapes::Ellipsoid({0.055f, 0.12f, 0.045f}, art::Glossy(kWhite), 10);
}

MeshData Palette(PictureLayout picture)
{
    MeshData palette;
    palette.Add(shapes::Ellipsoid({0.34f, 0.03f, 0.26f}, surfaces::kWood, 16));
    for (int index = 0; index < kCubeColorCount; ++index) {
        // Spreads the dabs along an arc at 200, 255 and 310 degrees. The radii of 0.2 and 0.15
        // follow the oval board and keep the dabs inside its 0.34 by 0.26; the first lands near x
        // = -0.19, z = -0.05.
        const float angle = 200.0f + 55.0f * static_cast<float>(index);
        const Vec3 dab(0.2f * CosDegrees(angle), 0.03f, 0.15f * SinDegrees(angle));
        palette.Add(shapes::Ellipsoid({0.07f, 0.03f, 0.06f}, art::Glossy(picture.Paints.at(index)), 8),
                    {.Position = dab});
    }
    return palette;
}

}  // namespace

void AddPainter(Node& root, const PictureLayout& picture, CubePaintController& board)
{
    art::AddCloudPlatform(root, {0.2f, kCloudTop, 5}, 3.3f);
    // The tilt sits on this parent node, so the stand and the picture lean back as one and stay
    // aligned.
    Node& easel =
        root.AddChild("Easel", {.Position = kEaselFoot, .Euler = {kCanvasTilt, -8, 0}, .Scale = Vec3(kEaselScale)});
    AddModel(easel, "Stand", Mesh::Named("cube painting/easel", Easel));
    AddModel(easel, "Target", Mesh::Named("cube painting/target", [picture] { return TargetPicture(picture); }),
             {.Position = {0, kCanvasHeight, 0}}, {.CastsShadow = false});

    art::Figure& angel = art::AddFigure(
        root, art::AngelLook(), {.Position = kPainterFoot, .Euler = {0, kPainterYaw, 0}, .Scale = Vec3(kPainterScale)});
    Node& brush = AddModel(*angel.RightHand, "Brush", Mesh::Named("cube painting/brush", BrushHandle), kBrushInHand);
    AddModel(*angel.LeftHand, "Palette", Mesh::Named("cube painting/palette", [picture] { return Palette(picture); }),
             kPaletteInHand);
    // The brush is dipped in the colour that is due.
    MeshRenderer& bristles =
        AddModel(brush, "Bristles", Mesh::Named("cube painting/bristles", Bristles),
                 {.Position = {0, kBrushLength + 0.12f, 0}}, {.Tint = PaintOf(picture, CubeColors::First)})
            .Get<MeshRenderer>();

    // Asks the board for the next colour instead of using the painted one, so the board must have
    // moved on before it raises the event. When nothing is due any more, the bristles keep their
    // last tint.
    board.ColorPainted.Add(&angel, [&angel, &bristles, &board, picture](CubeColors /*color*/) {
        if (const std::optional<CubeColors> due = board.DueColor()) {
            bristles.Material.Tint = PaintOf(picture, *due);
        }
        angel.Mood = art::Expression::Happy;
        angel.Play(art::Move::Jump);
    });
    board.WrongTapped.Add(&angel, [&angel](CubeColors /*color*/) {
        angel.Mood = art::Expression::Surprised;
        angel.Play(art::Move::Refuse);
    });
    board.PictureFinished.Add(&angel, [&angel, &root] {
        angel.Mood = art::Expression::Laughing;
        angel.Play(art::Move::Cheer);
        // The angel's position is read when the event comes, and the hearts start 1.6 above that
        // point.
        art::PlayEffect(root, art::Effect::Hearts, angel.Node().Position() + Vec3(0, 1.6f, 0), {.Scale = 0.8f});
    });
}

}  // namespace game::cube_painting
