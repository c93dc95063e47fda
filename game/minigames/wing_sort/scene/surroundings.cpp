#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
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
/// How the rim looks, wider and higher than the wall that stops the wings, so that the top reads as a tray.
constexpr Vec2 kRimLook{0.2f, 0.22f};
constexpr float kLegHeight = 1.4f;
constexpr float kLegRadius = 0.2f;
constexpr float kApronInset = 0.18f;
constexpr float kApronHeight = 0.34f;
constexpr float kBandHeight = 0.07f;
constexpr float kPlinthHeight = 0.22f;
/// The lane of the heap and the bins, whose floor stands a little proud of the rest of the top: the margins round it,
/// out of the hose's reach, send a wing that lands there back, as the ground below does.
constexpr Vec3 kLaneSize{2 * kLaneHalfSize.x, 0.2f, 2 * kLaneHalfSize.y};
constexpr float kLaneZ = kLaneMiddle.y;
constexpr float kMarginDrop = 0.15f;
/// The ground that sends fallen wings back, well below the table.
constexpr float kGroundTop = -1.6f;
constexpr Vec3 kGroundSize{30, 1, 30};

/// What the table is made of: the felt of its top and lane, the metal of its rim and bands, the stone of its body, and
/// the bright line along the top of the rim.
struct Finish {
    Surface Top;
    Surface Lane;
    Surface Trim;
    Surface Body;
    Surface Edge;
};

Finish FinishOf(const Dress& dress)
{
    if (dress.IsHeaven) {
        return {art::Matte(art::colors::kHeavenBlue), art::Matte(Rgb(0x7CC4FF)), art::surfaces::kBrightGold,
                art::surfaces::kMarble, art::Glowing(art::colors::kPaleGold, 0.5f)};
    }
    return {art::Matte(Rgb(0x4A2A5E)), art::Matte(Rgb(0x6E3E86)), art::surfaces::kIron, art::surfaces::kDarkBasalt,
            art::Glowing(art::colors::kLavaOrange, 0.8f)};
}

/// The raised rim of the tray, all round the top, with a bright line along it.
void AddRim(MeshData& table, const Finish& finish)
{
    const float y = kTopThickness / 2 + kRimLook.y / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 across{side * (kTopSize.x - kRimLook.x) / 2, y, 0};
        const Vec3 along{0, y, side * (kTopSize.y - kRimLook.x) / 2};
        table.Add(shapes::Box({kRimLook.x, kRimLook.y, kTopSize.y}, 0.05f, finish.Trim), {.Position = across});
        table.Add(shapes::Box({kTopSize.x, kRimLook.y, kRimLook.x}, 0.05f, finish.Trim), {.Position = along});
        const float lineY = kRimLook.y / 2 + 0.006f;
        table.Add(shapes::Box({0.05f, 0.01f, kTopSize.y - 0.1f}, 0, finish.Edge), {.Position = across + kUp * lineY});
        table.Add(shapes::Box({kTopSize.x - 0.1f, 0.01f, 0.05f}, 0, finish.Edge), {.Position = along + kUp * lineY});
    }
}

/// The apron under the top, banded in the rim's metal, on four turned legs that stand on a plinth.
void AddUnderside(MeshData& table, const Finish& finish)
{
    const Vec2 apron = kTopSize - Vec2(2 * kApronInset);
    const float apronY = -kTopThickness / 2 - kApronHeight / 2;
    table.Add(shapes::Box({apron.x, kApronHeight, apron.y}, 0.04f, finish.Body), {.Position = kUp * apronY});
    table.Add(shapes::Box({kTopSize.x + 0.04f, kBandHeight, kTopSize.y + 0.04f}, 0.02f, finish.Trim),
              {.Position = kUp * (-kTopThickness / 2 + kBandHeight / 2)});
    table.Add(shapes::Box({apron.x + 0.04f, kBandHeight, apron.y + 0.04f}, 0.02f, finish.Trim),
              {.Position = kUp * (apronY - kApronHeight / 2 + kBandHeight / 2)});
    const float legTop = apronY - kApronHeight / 2;
    const float legFoot = -kTopThickness / 2 - kLegHeight;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float end : {-1.0f, 1.0f}) {
            const Vec3 top{side * (apron.x / 2 - kLegRadius), legTop, end * (apron.y / 2 - kLegRadius)};
            const Vec3 foot{top.x, legFoot + kPlinthHeight, top.z};
            table.Add(shapes::Rod({top, kLegRadius}, {foot, kLegRadius * 0.6f}, finish.Trim, 10));
        }
    }
    table.Add(shapes::Box({apron.x + 0.3f, kPlinthHeight, apron.y + 0.3f}, 0.06f, finish.Body),
              {.Position = kUp * (legFoot + kPlinthHeight / 2)});
}

/// The lane of the heap and the bins, along the middle of the top.
constexpr Vec3 kLaneLook{kLaneSize.x, 0.01f, kLaneSize.z};
constexpr Vec3 kLaneMiddle{0, kTopThickness / 2 + 0.012f, kLaneZ - kTopZ};

/// The stone and metal of the table: its body, rim, trim round the lane and underside.
Mesh TableMesh(const Dress& dress)
{
    return Mesh::Named(dress.IsHeaven ? "heaven sorting table" : "hell sorting table", [dress] {
        const Finish finish = FinishOf(dress);
        MeshData table = shapes::Box({kTopSize.x, kTopThickness, kTopSize.y}, 0.06f, finish.Body);
        AddRim(table, finish);
        AddUnderside(table, finish);
        table.Add(shapes::Box(kLaneLook + Vec3(0.12f, 0, 0.12f), 0, finish.Trim), {.Position = kLaneMiddle});
        return table;
    });
}

/// The felt of the top, and the lighter felt of the lane, so that the play area reads. A mesh of its own: being matte
/// it is lit at its corners, and drawn before the glossy rest of the table, which then need not shade the faces that
/// the felt covers, nor the land below need shade what the felt hides.
Mesh FeltMesh(const Dress& dress)
{
    return Mesh::Named(dress.IsHeaven ? "heaven sorting felt" : "hell sorting felt", [dress] {
        const Finish finish = FinishOf(dress);
        MeshData felt;
        felt.Add(shapes::Box({kTopSize.x - 2 * kRimLook.x, 0.02f, kTopSize.y - 2 * kRimLook.x}, 0, finish.Top),
                 {.Position = kUp * (kTopThickness / 2)});
        return felt.Add(shapes::Box(kLaneLook, 0, finish.Lane), {.Position = kLaneMiddle + kUp * 0.004f});
    });
}

void AddTableTop(Node& root, const Dress& dress)
{
    Node& table = AddModel(root, "Table", TableMesh(dress), {.Position = {0, -kTopThickness / 2, kTopZ}});
    // The body under it casts the same shadow.
    AddModel(table, "Felt", FeltMesh(dress), {}, {.CastsShadow = false});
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
    AddView(root, table.Look.IsHeaven, floor);
    AddTableTop(root, table.Look);
    root.AddChild("Ground", {.Position = {0, kGroundTop - kGroundSize.y / 2, 0}})
        .SetLayer(kOutsideLayer)
        .Add<BoxCollider>(kGroundSize);
}

}  // namespace game::wing_sort
