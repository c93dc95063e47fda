#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/minigames/coin_push/scene/pieces.h"

namespace game::coin_push {
namespace {

using engine::MeshData;
using engine::Node;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr float kTopThickness = 1;
constexpr float kRimWidth = 0.28f;
constexpr float kRimHeight = 0.22f;
constexpr float kBodyDepth = 1.6f;
/// Invisible, and tall enough that neither a heap nor the pusher gets over them.
constexpr float kWallHeight = 2.5f;
constexpr float kWallThickness = 1;

/// The magnet reaches from the top up to this height.
constexpr float kMagnetHeight = 0.6f;
/// A drawn coin is carried to just over the opening, lying as it lay.
constexpr float kMagnetLift = kCoinHeight / 2 + 0.01f;
/// A thin slab just under the opening: a coin passes through it quickly, so coins seldom overlap in it.
constexpr float kHoleTriggerTop = -0.05f;
constexpr float kHoleTriggerDepth = 0.25f;
constexpr float kHoleMouth = 0.82f;
constexpr float kSwirlTurnSeconds = 1.6f;
constexpr float kHoleGlowSize = 3.2f;

void AddSolid(Node& table, const std::string& name, Vec3 center, Vec3 size)
{
    table.AddChild(name, {.Position = center}).Add<engine::BoxCollider>(size);
}

/// The top is four slabs round the square opening, so that the hole really is one.
void AddTopColliders(Node& table)
{
    const float y = -kTopThickness / 2;
    const float width = 2 * kHalfWidth;
    const float nearLength = kHole.y - kHoleHalf - kNearEdge;
    const float farLength = kFarEdge - (kHole.y + kHoleHalf);
    const float sideWidth = kHalfWidth - kHoleHalf;
    AddSolid(table, "TopNear", {0, y, kNearEdge + nearLength / 2}, {width, kTopThickness, nearLength});
    AddSolid(table, "TopFar", {0, y, kFarEdge - farLength / 2}, {width, kTopThickness, farLength});
    for (const float side : {-1.0f, 1.0f}) {
        AddSolid(table, "TopSide", {side * (kHoleHalf + sideWidth / 2), y, kHole.y},
                 {sideWidth, kTopThickness, 2 * kHoleHalf});
    }
    const float length = kFarEdge - kNearEdge;
    const float middle = (kFarEdge + kNearEdge) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        AddSolid(table, "Wall", {side * (kHalfWidth + kWallThickness / 2), kWallHeight / 2, middle},
                 {kWallThickness, kWallHeight, length + 2 * kWallThickness});
    }
    AddSolid(table, "Wall", {0, kWallHeight / 2, kNearEdge - kWallThickness / 2}, {width, kWallHeight, kWallThickness});
    AddSolid(table, "Wall", {0, kWallHeight / 2, kFarEdge + kWallThickness / 2}, {width, kWallHeight, kWallThickness});
}

/// The top with a round mouth over the opening, the slab under it, and a rim with a post at each corner.
MeshData TableMesh(const Twin& twin)
{
    const float width = 2 * kHalfWidth;
    const float length = kFarEdge - kNearEdge;
    const float middle = (kFarEdge + kNearEdge) / 2;
    MeshData mesh = shapes::Box({width, 0.2f, length}, 0.03f, twin.Top);
    mesh.Edit([](engine::Vertex& vertex) { vertex.Position.y -= 0.1f; });
    mesh.Add(shapes::Box({width + 0.3f, kBodyDepth, length + 0.3f}, 0.12f, twin.Body),
             {{0, -0.2f - kBodyDepth / 2, middle}});
    for (const float side : {-1.0f, 1.0f}) {
        mesh.Add(shapes::Box({kRimWidth, kRimHeight, length + kRimWidth}, 0.08f, twin.Rim),
                 {{side * (kHalfWidth + kRimWidth / 2), kRimHeight / 2 - 0.02f, middle}});
        mesh.Add(shapes::Box({width + 2 * kRimWidth, kRimHeight, kRimWidth}, 0.08f, twin.Rim),
                 {{0, kRimHeight / 2 - 0.02f, side > 0 ? kFarEdge + kRimWidth / 2 : kNearEdge - kRimWidth / 2}});
        for (const float end : {kNearEdge - kRimWidth / 2, kFarEdge + kRimWidth / 2}) {
            const Vec3 corner{side * (kHalfWidth + kRimWidth / 2), 0, end};
            mesh.Add(
                shapes::Lathe({{0.26f, 0}, {0.24f, 0.3f}, {0.3f, 0.36f}, {0.18f, 0.48f}, {0, 0.62f}}, twin.Rim, 12),
                {corner});
        }
    }
    // The middle of the top sinks a little towards the edges, so that the eye reads it as cloth.
    return mesh.Edit([middle](engine::Vertex& vertex) {
        if (vertex.Position.y > -0.01f && vertex.Position.y < 0.01f) {
            vertex.Occlusion *= 1 - 0.25f * engine::SmoothStep(1.5f, 4.5f, std::abs(vertex.Position.z - middle));
        }
    });
}

/// A dark well with a glowing lip, which the swirl turns over.
MeshData HoleMesh(const Twin& twin)
{
    const engine::Surface well = art::Glowing(twin.IsHeaven ? engine::Rgb(0x241A5C) : engine::Rgb(0x1A0408), 0.9f);
    const engine::Surface lip = art::Glowing(twin.Glow, 0.8f);
    MeshData mesh = shapes::Disc(kHoleMouth, well, 24);
    mesh.Add(shapes::Ring(kHoleMouth + 0.04f, 0.07f, lip, 28, 6), {{0, 0.02f, 0}});
    return mesh.Add(shapes::Ring(kHoleMouth + 0.18f, 0.05f, twin.Rim, 28, 5), {{0, 0.03f, 0}});
}

/// Three glowing arms that wind in towards the middle: the magnet's pull, seen.
MeshData SwirlMesh(const Twin& twin)
{
    const engine::Surface glow = art::Glowing(twin.Glow, 1);
    MeshData swirl;
    for (int arm = 0; arm < 3; ++arm) {
        const float start = 120.0f * static_cast<float>(arm);
        const shapes::TubePath path = [start](float t) {
            const float angle = start + 300 * t;
            const float radius = kMagnetRadius * (1 - 0.75f * t);
            return shapes::TubePoint{{radius * engine::CosDegrees(angle), 0, radius * engine::SinDegrees(angle)},
                                     0.035f * (1 - 0.6f * t)};
        };
        swirl.Add(shapes::Tube(path, glow, 14, 4));
    }
    return swirl;
}

void AddHole(Node& table, CoinPushManager& manager, const Twin& twin)
{
    const Vec3 hole{kHole.x, 0, kHole.y};
    Node& mouth = table.AddChild("Hole", {.Position = hole + Vec3(0, 0.005f, 0)});
    const engine::Material unshaded{.Shade = engine::Shading::Unlit, .CastsShadow = false};
    engine::AddModel(
        mouth, "Mouth",
        engine::Mesh::Named(twin.IsHeaven ? "heaven coin hole" : "hell coin hole", [twin] { return HoleMesh(twin); }),
        {}, unshaded);
    art::AddGlow(mouth, {0, 0.1f, 0}, kHoleGlowSize, twin.Glow);
    Node& swirl = engine::AddModel(mouth, "Swirl",
                                   engine::Mesh::Named(twin.IsHeaven ? "heaven magnet swirl" : "hell magnet swirl",
                                                       [twin] { return SwirlMesh(twin); }),
                                   {{0, 0.04f, 0}}, {.Shade = engine::Shading::Unlit, .CastsShadow = false});
    engine::Tween::RotateAroundLocal(swirl, engine::kUp, -360, kSwirlTurnSeconds).Loop();
    art::AddEffect(mouth, art::Effect::SparkleTrail, {0, 0.2f, 0}, {.Scale = 0.8f, .Tint = twin.Glow});

    Node& magnet = table.AddChild("Magnet", {.Position = hole + Vec3(0, kMagnetLift, 0)});
    auto& field = magnet.Add<engine::CylinderCollider>(kMagnetRadius, kMagnetHeight, Vec3(0, kMagnetHeight / 2, 0));
    field.IsTrigger = true;
    manager.Magnet = magnet.Add<BaseMagnet>();

    Node& pit = table.AddChild("HoleArea", {.Position = hole + Vec3(0, kHoleTriggerTop - kHoleTriggerDepth / 2, 0)});
    pit.Add<engine::BoxCollider>(Vec3(2 * kHoleHalf, kHoleTriggerDepth, 2 * kHoleHalf)).IsTrigger = true;
    auto& area = pit.Add<BonusHoleArea>();
    area.ParticleSystem = art::AddEffect(mouth, art::Effect::Sparkles, {0, 0.1f, 0}, {.Scale = 0.5f});
    manager.HoleArea = area;
}

}  // namespace

void AddTable(Node& table, CoinPushManager& manager, const Twin& twin)
{
    AddTopColliders(table);
    engine::AddModel(table, "Table",
                     engine::Mesh::Named(twin.IsHeaven ? "heaven coin table" : "hell coin table",
                                         [twin] { return TableMesh(twin); }));
    AddHole(table, manager, twin);
}

}  // namespace game::coin_push
