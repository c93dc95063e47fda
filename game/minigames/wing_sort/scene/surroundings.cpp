#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/wing_sort/scene/pieces.h"

namespace game::wing_sort {
namespace {

using namespace engine;

/// The top's size; its near edge faces the camera.
constexpr Vec2 kTopSize{4.7f, 3.9f};
constexpr float kTopZ = -0.8f;
constexpr float kTopThickness = 0.32f;
constexpr float kRimHeight = 0.12f;
constexpr float kRimWidth = 0.14f;
constexpr float kLegHeight = 1.4f;
constexpr float kLegRadius = 0.2f;
/// The lane of the heap and the bins, whose floor stands a little proud of the rest of the top: the margins round it,
/// out of the hose's reach, send a wing that lands there back, as the ground below does.
constexpr Vec3 kLaneSize{3.6f, 0.2f, 2.7f};
constexpr float kLaneZ = -0.8f;
constexpr float kMarginDrop = 0.15f;
/// The ground that sends fallen wings back, well below the table.
constexpr float kGroundTop = -1.6f;
constexpr Vec3 kGroundSize{30, 1, 30};

struct Finish {
    Surface Top;
    Surface Lane;
    Surface Trim;
    Surface Body;
};

Finish FinishOf(const Dress& dress)
{
    if (dress.IsHeaven) {
        return {art::Matte(art::colors::kHeavenBlue), art::Matte(Rgb(0x7CC4FF)), art::surfaces::kBrightGold,
                art::surfaces::kMarble};
    }
    return {art::Matte(Rgb(0x4A2A5E)), art::Matte(Rgb(0x6E3E86)), art::Glowing(art::colors::kLavaOrange, 0.6f),
            art::surfaces::kDarkBasalt};
}

Mesh TableMesh(const Dress& dress)
{
    return Mesh::Named(dress.IsHeaven ? "heaven sorting table" : "hell sorting table", [dress] {
        const Finish finish = FinishOf(dress);
        MeshData table = shapes::Box({kTopSize.x, kTopThickness, kTopSize.y}, 0.06f, finish.Body);
        // The felt of the top, with a raised rim all round that keeps the wings on it.
        table.Add(shapes::Box({kTopSize.x - 2 * kRimWidth, 0.02f, kTopSize.y - 2 * kRimWidth}, 0, finish.Top),
                  {.Position = kUp * (kTopThickness / 2)});
        for (const float side : {-1.0f, 1.0f}) {
            table.Add(shapes::Box({kRimWidth, kRimHeight, kTopSize.y}, 0.04f, finish.Trim),
                      {.Position = {side * (kTopSize.x - kRimWidth) / 2, kTopThickness / 2 + kRimHeight / 2, 0}});
            table.Add(shapes::Box({kTopSize.x, kRimHeight, kRimWidth}, 0.04f, finish.Trim),
                      {.Position = {0, kTopThickness / 2 + kRimHeight / 2, side * (kTopSize.y - kRimWidth) / 2}});
            for (const float end : {-1.0f, 1.0f}) {
                const Vec3 foot{side * (kTopSize.x / 2 - 0.35f), -kTopThickness / 2, end * (kTopSize.y / 2 - 0.35f)};
                table.Add(
                    shapes::Rod({foot, kLegRadius}, {foot - kUp * kLegHeight, kLegRadius * 0.7f}, finish.Trim, 10));
            }
        }
        // The lane of the heap and the bins, in a lighter felt with a trim, so that the play area reads.
        const Vec3 lane{kLaneSize.x, 0.01f, kLaneSize.z};
        const Vec3 laneMiddle{0, kTopThickness / 2 + 0.012f, kLaneZ - kTopZ};
        table.Add(shapes::Box(lane + Vec3(0.12f, 0, 0.12f), 0, finish.Trim), {.Position = laneMiddle});
        table.Add(shapes::Box(lane, 0, finish.Lane), {.Position = laneMiddle + kUp * 0.004f});
        return table;
    });
}

void AddTableTop(Node& root, const Dress& dress)
{
    Node& table = AddModel(root, "Table", TableMesh(dress), {.Position = {0, -kTopThickness / 2, kTopZ}});
    root.AddChild("Lane", {.Position = {0, -kLaneSize.y / 2, kLaneZ}}).Add<BoxCollider>(kLaneSize);
    // A frame round the lane, none of it under the lane: a wing that falls hard sinks into the lane's floor for a step,
    // and must not meet a margin there.
    Node& margins =
        root.AddChild("Margins", {.Position = {0, -kTopThickness / 2 - kMarginDrop, 0}}).SetLayer(kOutsideLayer);
    const float laneFar = kLaneZ + kLaneSize.z / 2;
    const float laneNear = kLaneZ - kLaneSize.z / 2;
    const float tableFar = kTopZ + kTopSize.y / 2;
    const float tableNear = kTopZ - kTopSize.y / 2;
    margins.Add<BoxCollider>(Vec3(kTopSize.x, kTopThickness, tableFar - laneFar), Vec3(0, 0, (tableFar + laneFar) / 2));
    margins.Add<BoxCollider>(Vec3(kTopSize.x, kTopThickness, laneNear - tableNear),
                             Vec3(0, 0, (laneNear + tableNear) / 2));
    const float sideWidth = (kTopSize.x - kLaneSize.x) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        margins.Add<BoxCollider>(Vec3(sideWidth, kTopThickness, kLaneSize.z),
                                 Vec3(side * (kLaneSize.x + sideWidth) / 2, 0, kLaneZ));
    }
    const float rimY = kTopThickness / 2 + kRimHeight / 2;
    for (const float side : {-1.0f, 1.0f}) {
        table.Add<BoxCollider>(Vec3(kRimWidth, kRimHeight, kTopSize.y),
                               Vec3(side * (kTopSize.x - kRimWidth) / 2, rimY, 0));
        table.Add<BoxCollider>(Vec3(kTopSize.x, kRimHeight, kRimWidth),
                               Vec3(0, rimY, side * (kTopSize.y - kRimWidth) / 2));
    }
}

}  // namespace

void AddSurroundings(const Table& table)
{
    Node& root = table.Root;
    const float floor = -kTopThickness - kLegHeight;
    const art::Stage stage{.Center = {0, floor, 0}, .Size = {8, 12}, .HasLandmark = false, .HasRims = false};
    if (table.Look.IsHeaven) {
        art::AddHeavenBackdrop(root, stage);
    } else {
        art::AddHellBackdrop(root, stage);
    }
    AddTableTop(root, table.Look);
    root.AddChild("Ground", {.Position = {0, kGroundTop - kGroundSize.y / 2, 0}})
        .SetLayer(kOutsideLayer)
        .Add<BoxCollider>(kGroundSize);
}

}  // namespace game::wing_sort
