/*
 * Builds the plinth and the seven by seven cubes, and wires them to a new controller. The cubes
 * start in their real colours, which they record before going blank at activation. The
 * controller's Manager and GuideImageManager are not set here, and the caller has to fill them in
 * before the controller's OnInstaller() runs.
 */
#include <string>

#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/minigames/cube_painting/scene/pieces.h"
#include "game/minigames/shared/effect_on_enable.h"

namespace game::cube_painting {
namespace {

using namespace engine;

namespace surfaces = art::surfaces;

constexpr float kCubeBevel = 0.14f;
/// Pearl: white enough to take any paint, tinted enough not to be mistaken for it.
constexpr Color kBlank = Rgb(0xEEEAFF);
/// Pink, so that none of the paints is lost against it.
constexpr Color kCarpet = Rgb(0xFF9CCB);

// Leaves 0.06 under the resting cubes. The carpet rises 0.025 above this level, so 0.035 of the
// gap stays open.
constexpr float kPlinthTop = kRestHeight - kCubeSize / 2 - 0.06f;
// Half of seven pitches, and a margin of 0.3. The trim takes 0.22 of the margin, so the carpet
// reaches 0.08 beyond the outermost cells.
constexpr float kPlinthHalf = kBoardSide * kCubePitch / 2 + 0.3f;
constexpr float kPlinthHeight = 0.5f;
constexpr float kTrimWidth = 0.22f;
constexpr float kFootHalf = kPlinthHalf + 0.45f;
constexpr float kFootHeight = 0.6f;

constexpr float kSplashScale = 0.4f;
constexpr float kFinaleScale = 1.4f;

Vec3 PlaceOf(int row, int column)
{
    // For seven cubes this is 3, so row 0 lies three pitches out along positive z, row 3 on the
    // centre line and row 6 three pitches towards negative z; column 0 is at the negative end of
    // x.
    const float middle = (kBoardSide - 1) / 2.0f;
    return {(static_cast<float>(column) - middle) * kCubePitch, kRestHeight,
            (middle - static_cast<float>(row)) * kCubePitch};
}

Material Painted(Color color)
{
    return {.Tint = color};
}

/// A block of marble with a golden rim round its carpeted top, on a broader foot.
MeshData Plinth()
{
    // Modelled with its top at height 0, and everything else hangs below or rises from there, so
    // that AddBoard() can place it by kPlinthTop.
    MeshData plinth;
    const float side = 2 * kPlinthHalf;
    plinth.Add(shapes::Box({side, kPlinthHeight, side}, 0.08f, surfaces::kMarble),
               {.Position = {0, -kPlinthHeight / 2, 0}});
    plinth.Add(shapes::Box({side - 2 * kTrimWidth, 0.04f, side - 2 * kTrimWidth}, 0.01f, art::Matte(kCarpet)),
               {.Position = {0, 0.005f, 0}});
    for (const float sign : {-1.0f, 1.0f}) {
        const float edge = sign * (kPlinthHalf - kTrimWidth / 2);
        // Centred at 0.02 and 0.12 high, the rim reaches up to 0.08 and so stands above the
        // carpet's edge, and it sinks 0.04 into the marble.
        plinth.Add(shapes::Box({side, 0.12f, kTrimWidth}, 0.05f, surfaces::kBrightGold),
                   {.Position = {0, 0.02f, edge}});
        plinth.Add(shapes::Box({kTrimWidth, 0.12f, side}, 0.05f, surfaces::kBrightGold),
                   {.Position = {edge, 0.02f, 0}});
    }
    plinth.Add(shapes::Box({2 * kFootHalf, kFootHeight, 2 * kFootHalf}, 0.12f, surfaces::kMarble),
               {.Position = {0, -kPlinthHeight - kFootHeight / 2, 0}});
    // A band from 0.51 to 0.61 below the top, just under the foot's upper edge, which it overhangs
    // by 0.03 on each side.
    plinth.Add(shapes::Box({2 * kFootHalf + 0.06f, 0.1f, 2 * kFootHalf + 0.06f}, 0.04f, surfaces::kGold),
               {.Position = {0, -kPlinthHeight - 0.06f, 0}});
    return plinth;
}

PaintCube& AddCube(Node& board, const PictureLayout& picture, int row, int column)
{
    const Mesh cubeMesh =
        Mesh::Named("cube painting/cube", [] { return shapes::Box(Vec3(kCubeSize), kCubeBevel, art::Glossy(kWhite)); });
    Node& node =
        board.AddChild("Cube" + std::to_string(row) + std::to_string(column), {.Position = PlaceOf(row, column)});
    // The collider sits on the cube's node, beside the component that handles the press, and not
    // on the body that bounces.
    node.Add<BoxCollider>(Vec3(kCubeSize));
    PaintCube& cube = node.Add<PaintCube>();
    cube.Color = ColorAt(picture, row, column);
    // The mesh is white and the paint is in the material's tint, so changing the material is
    // enough to recolour a cube.
    AddModel(node, "Body", cubeMesh, {}, Painted(PaintOf(picture, cube.Color)));
    return cube;
}

}  // namespace

CubePaintController& AddBoard(Node& root, const PictureLayout& picture)
{
    AddModel(root, "Plinth", Mesh::Named("cube painting/plinth", Plinth), {.Position = {0, kPlinthTop, 0}});
    Node& board = root.AddChild("Board");
    CubePaintController& controller = board.Add<CubePaintController>();
    controller.PaintCubeMaterialBase = {
        .Initial = Painted(kBlank),
        .FirstColor = Painted(PaintOf(picture, CubeColors::First)),
        .SecondColor = Painted(PaintOf(picture, CubeColors::Second)),
        .ThirdColor = Painted(PaintOf(picture, CubeColors::Third)),
    };
    // Gives the controller its seven rows, still empty; OnInstaller() appends the cubes to them.
    controller.PaintCubes.resize(kBoardSide);
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            PaintCube& cube = AddCube(board, picture, row, column);
            // Row after row, because OnInstaller() cuts the rows from this list in order, and the
            // stagger of the dips follows it too.
            controller.PaintCubeList.emplace_back(cube);
            // Each cube throws up a splash of its paint as it turns over.
            cube.Painted.Add(&root, [&root, &cube, paint = PaintOf(picture, cube.Color)] {
                // The position is read when the cube turns over, and half a cube's size above its
                // centre puts the splash at its top face.
                art::PlayEffect(root, art::Effect::Splash, cube.Node().Position() + Vec3(0, kCubeSize / 2, 0),
                                {.Scale = kSplashScale, .Tint = paint});
            });
        }
    }
    // Kept by the controller, which switches it on in Finish(), together with the wave.
    controller.CleanParticle =
        AddEffectOnEnable(root, art::Effect::Confetti, kBoardMiddle + Vec3(0, 0.5f, 0), {.Scale = kFinaleScale});
    return controller;
}

}  // namespace game::cube_painting
