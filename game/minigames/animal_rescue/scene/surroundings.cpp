#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/animal_rescue/rules/yard.h"
#include "game/minigames/animal_rescue/scene/meshes.h"
#include "game/minigames/animal_rescue/scene/pieces.h"

namespace game::animal_rescue {

using namespace engine;

namespace {

/// Puffs hem the pen in, on a level just under the lawn's rim.
constexpr float kHemY = -1.1f;
constexpr float kHemScale = 1.25f;
constexpr float kPathWidth = 2.4f;
constexpr float kPathLength = 4.4f;
/// Where the pig's run ends, just past the gate, and where its treat waits beyond that.
constexpr float kTroughAhead = 2.5f;

/// Where the yard floats: x and z of a puff, its size, and which of the puffs' shapes it takes.
struct Puff {
    float X = 0;
    float Z = 0;
    float Scale = kHemScale;
    int Variant = 0;
};

constexpr Puff kHem[] = {
    // Along the bottom, under the banner's edge.
    {-7.6f, 4.2f, 1.4f, 1},
    {-4.2f, 3.6f, 1.3f, 2},
    {-0.6f, 3.9f, 1.4f, 3},
    {3.1f, 3.5f, 1.3f, 4},
    {6.8f, 4.1f, 1.4f, 0},
    // Along the sides.
    {-8.3f, 8.5f, 1.1f, 2},
    {-8.4f, 13.5f, 1.2f, 3},
    {-8.2f, 18.5f, 1.1f, 4},
    {8.3f, 9.5f, 1.1f, 1},
    {8.4f, 14.5f, 1.2f, 0},
    {8.2f, 19.5f, 1.1f, 2},
    // Above the fence, round the path.
    {-7.2f, 24.0f, 1.4f, 3},
    {-3.9f, 25.4f, 1.2f, 1},
    {4.0f, 24.6f, 1.3f, 4},
    {7.4f, 26.0f, 1.4f, 2},
    {-6.0f, 29.5f, 1.5f, 0},
    {5.6f, 30.0f, 1.5f, 3},
    {0.2f, 33.0f, 1.6f, 1},
};

/// Far below, in the open sky.
constexpr Puff kDeepClouds[] = {{-5, 12, 2.2f, 0}, {6, 20, 2.4f, 1}, {-3, 28, 2.0f, 2}};
constexpr float kDeepY = -16;

MeshData Path()
{
    MeshData path = shapes::Box({kPathWidth, 0.12f, kPathLength}, 0.05f, art::surfaces::kCarpet);
    for (const float side : {-1.0f, 1.0f}) {
        path.Add(shapes::Box({0.18f, 0.16f, kPathLength}, 0.05f, art::surfaces::kGold),
                 {{side * kPathWidth / 2, 0, 0}});
    }
    return path;
}

}  // namespace

void AddSurroundings(Node& root)
{
    Node& surroundings = root.AddChild("Surroundings");
    surroundings.Add<art::Scenery>();
    for (const Puff& puff : kHem) {
        art::AddPuff(surroundings, {puff.X, kHemY, puff.Z}, puff.Scale, puff.Variant);
    }
    for (const Puff& cloud : kDeepClouds) {
        art::AddCloud(surroundings, {cloud.X, kDeepY, cloud.Z}, cloud.Scale, cloud.Variant);
    }
}

void AddPath(Node& level, int doorColumn)
{
    const float x = yard::kXMin + yard::kCell * static_cast<float>(doorColumn) + yard::kHalfCell;
    Node& path = level.AddChild("Path", {{x, -0.05f, yard::kZMax + 0.9f + kPathLength / 2}});
    path.Add<art::Scenery>();
    AddModel(path, "Carpet", Mesh::Named("rescue path", Path));
    const Vec3 treat{x, 0, yard::kExitZ + kTroughAhead};
    AddModel(path, "Trough", TroughMesh(), {path.ToLocal(treat)});
    art::AddEffect(path, art::Effect::SparkleTrail, path.ToLocal(treat + Vec3(0, 0.6f, 0)));
}

}  // namespace game::animal_rescue
