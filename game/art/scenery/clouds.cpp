/*
 * Builds soft clouds and puts them into a scene. Puffs, wide clouds and platforms start as lists
 * of balls that one routine melts into a single skin; a floor is a repeated quilt tile with a
 * lumpy hem and, if wanted, banks of puffs round it. Meshes are asked for by name, so a name has
 * to tell apart everything that changes the shape. The shapes draw their random numbers from fixed
 * seeds, so a coarse build has the same lumps as the fine one it replaces.
 */
#include "game/art/scenery/clouds.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::art {

using namespace engine;

namespace {

// The edge of the cells that a cloud is polygonized with: a smaller one gives more triangles. It
// becomes part of the mesh's name.
constexpr float kFineCell = 0.17f;
constexpr float kMiddleCell = 0.23f;
constexpr float kCoarseCell = 0.31f;
constexpr float kFarCell = 0.6f;
/// Where the finer cells stop showing, in the share of the picture's height that one unit takes up.
constexpr float kMiddleBelow = 0.075f;
/// Where the corners of a coarse cloud stop showing.
constexpr float kCoarseBelow = 0.042f;
// How widely two surfaces blend where they meet, which also rounds the rim of a flat top.
constexpr float kMelt = 0.1f;
constexpr float kCreaseReach = 0.5f;
/// The distance between the puffs of a bank, at a scale of 1.
constexpr float kPuffSpacing = 2.15f;
// The size that a tile is built at; a floor scales it to fit a whole number of them.
constexpr float kTileSize = 4.5f;
constexpr int kPillowsPerTile = 3;

/// How finely the parts of a cloud floor are built.
struct FloorGrain {
    int CellsPerTile = 18;
    int StepsPerLump = 4;
    int HemSides = 10;
};

/// Seen close, in a level.
constexpr FloorGrain kFineFloor{};
/// Seen from far off: four cells still round a pillow, and a thinner hem still hides the quilt's edges.
constexpr FloorGrain kCoarseFloor{.CellsPerTile = 12, .StepsPerLump = 3, .HemSides = 8};

constexpr Color kUnderside = Rgb(0xCCC8FF);

const Material kCloudMaterial{.CastsShadow = false};

struct Ball {
    Vec3 Center{0};
    float Radius = 0;
};

/// Sways its node from side to side.
class Drift : public Component {
    // The speed follows a cosine, so the place follows a sine: one sway lasts 360 / 22, about 16
    // seconds, and reaches about 0.26 to either side at a scale of 1. It adds small steps instead
    // of setting a place, so other code may move the node meanwhile.
    void OnUpdate() override
    {
        constexpr float kDegreesPerSecond = 22;
        constexpr float kTopSpeed = 0.1f;
        _phase += kDegreesPerSecond * Time::Delta();
        const float speed = CosDegrees(_phase) * kTopSpeed * Node().LocalScale().x;
        Node().SetLocalPosition(Node().LocalPosition() + kRight * speed * Time::Delta());
    }

    // A random start keeps neighbouring clouds from swaying in step.
    float _phase = DecorRandom().Range(0.0f, 360.0f);
};

/// Melts balls into a cloud, and cuts it off flat at a height.
MeshData Melt(const std::vector<Ball>& balls, float cell, float ceiling = 10)
{
    Bounds bounds;
    for (const Ball& ball : balls) {
        bounds = {glm::min(bounds.Min, ball.Center - ball.Radius), glm::max(bounds.Max, ball.Center + ball.Radius)};
    }
    const sdf::Field field = [&](Vec3 point) {
        // Farther off than the blend reaches, so that the first ball keeps its own shape.
        float distance = 10;
        for (const Ball& ball : balls) {
            distance = sdf::Blend(distance, sdf::Sphere(point, ball.Center, ball.Radius), kMelt);
        }
        // Keeps only what lies below the ceiling. The default of 10 is far above the balls built
        // here, so only a platform is cut.
        return sdf::Intersect(distance, point.y - ceiling, kMelt);
    };
    // The margin of two cells keeps the skin clear of the grid's border, where it would be left
    // open.
    MeshData mesh = sdf::Polygonize(field, {bounds.Min - 2 * cell, bounds.Max + 2 * cell}, cell, surfaces::kCloud);
    sdf::BakeOcclusion(mesh, field, kCreaseReach);
    return mesh.Edit([&](Vertex& vertex) {
        // Measured from the lowest ball's underside to the visible top. On a platform that is from
        // -0.88 to 0, so everything below about -0.57 keeps the full underside colour.
        const float height = InverseLerp(bounds.Min.y, std::min(bounds.Max.y, ceiling), vertex.Position.y);
        vertex.Paint.Albedo = Lerp(kUnderside, kWhite, SmoothStep(0.35f, 1, height));
    });
}

Vec3 Around(float degrees, Vec2 radii, float height)
{
    return {CosDegrees(degrees) * radii.x, height, SinDegrees(degrees) * radii.y};
}

// The big ball's top sets the height of 1, as no side ball reaches above 0.69. Each side ball
// strays within its own quarter, which leaves neighbours between 45 and 135 degrees apart.
MeshData BuildPuff(int shape, float cell)
{
    // Seeded by the shape alone, never by the cell, or the puff would change its outline as it
    // changes its mesh.
    RandomGenerator random(shape + 3);
    std::vector<Ball> balls{{Vec3(0), 1}};
    for (const float quarter : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const float turn = quarter + random.Range(15.0f, 60.0f);
        balls.push_back({Around(turn, Vec2(0.95f), random.Range(-0.3f, -0.05f)), random.Range(0.58f, 0.74f)});
    }
    return Melt(balls, cell);
}

MeshData BuildCloud(int shape, float cell)
{
    constexpr int kSkirtBalls = 10;
    RandomGenerator random(shape + 1);
    std::vector<Ball> balls{{{0, 0.25f, 0}, 0.85f}, {{-0.8f, 0.15f, 0}, 0.62f}, {{0.8f, 0.2f, -0.1f}, 0.6f}};
    for (int i = 0; i < kSkirtBalls; ++i) {
        // The balls are 36 degrees apart and stray by at most 17, so none overtakes the next.
        const float turn = 360.0f * static_cast<float>(i) / kSkirtBalls + random.Range(0.0f, 17.0f);
        balls.push_back({Around(turn, {1.4f, 0.75f}, -0.1f), random.Range(0.4f, 0.58f)});
    }
    return Melt(balls, cell);
}

MeshData BuildPlatform(float cell)
{
    constexpr int kRimBalls = 8;
    RandomGenerator random(7);
    // Every ball has to rise above the ceiling of 0 to share in the flat top: the smallest on the
    // rim reaches -0.24 + 0.33 = 0.09.
    std::vector<Ball> balls{{{0, -0.08f, 0}, 0.8f}};
    for (int i = 0; i < kRimBalls; ++i) {
        const float turn = 360.0f * static_cast<float>(i) / kRimBalls + random.Range(0.0f, 12.0f);
        balls.push_back({Around(turn, Vec2(0.85f), -0.24f), random.Range(0.33f, 0.44f)});
    }
    return Melt(balls, cell, 0);
}

/// How far the floor dips below its level: nothing on a pillow's crown, most in the seams. It repeats every 1.
float DipOfQuilt(Vec2 uv)
{
    // Each whole step of this point is a cell with one pillow centre somewhere in it. The dip is
    // the squared distance to the nearest centre, blended so that seams are soft.
    const Vec2 point = uv * float{kPillowsPerTile};
    float dip = 1;
    // The nearest centre may lie in a neighbouring cell, so all nine round the point are tried.
    for (int i = 0; i < 9; ++i) {
        const Vec2 cell = glm::floor(point) + Vec2(i % 3 - 1, i / 3 - 1);
        // Wraps the cell for its seed but not for its place: cell -1 gets the pillow of cell 2,
        // which makes the pattern meet itself at the tile's edges. The nine pillows get the seeds
        // 11 to 19.
        const Vec2 wrapped = glm::mod(cell, float{kPillowsPerTile});
        RandomGenerator random(static_cast<std::uint64_t>(wrapped.x * kPillowsPerTile + wrapped.y) + 11);
        const Vec2 offset = cell + Vec2{random.Value(), random.Value()} - point;
        dip = sdf::Blend(dip, glm::dot(offset, offset), 0.15f);
    }
    return dip;
}

MeshData BuildFloorTile(int cells)
{
    constexpr float kDepth = 0.5f;
    constexpr float kBelowCarpets = 0.04f;
    // Even a crown stays 0.04 under the floor's level, so a carpet laid at that level isn't
    // pierced.
    const auto heightAt = [](Vec2 uv) { return -kBelowCarpets - DipOfQuilt(uv) * kDepth; };
    MeshData tile = shapes::Sheet(cells, cells, [&](Vec2 uv) {
        return Vertex{.Position = {(uv.x - 0.5f) * kTileSize, heightAt(uv), (uv.y - 0.5f) * kTileSize}};
    });
    // Normals come from the pattern itself, so that they agree where two tiles meet.
    return tile.Edit([&](Vertex& vertex) {
        // Samples half a cell to either side, so the rise is taken over one whole cell: with 18
        // cells, 2 * step * 4.5 is 0.25 units.
        const float step = 0.5f / static_cast<float>(cells);
        const auto slope = [&](Vec2 step) { return heightAt(vertex.Uv - step) - heightAt(vertex.Uv + step); };
        const float seam = SmoothStep(0.05f, 0.55f, DipOfQuilt(vertex.Uv));
        vertex.Normal = Normalized(Vec3(slope({step, 0}), 2 * step * kTileSize, slope({0, step})));
        vertex.Paint = surfaces::kCloud;
        vertex.Paint.Albedo = Lerp(Rgb(0xF8F6FF), colors::kCloudShade, seam);
        vertex.Occlusion = 1 - seam * 0.3f;
    });
}

/// A lumpy roll round a floor, which hides the quilt's cut edges where the puffs leave gaps.
MeshData BuildHem(Vec2 size, const FloorGrain& grain)
{
    constexpr float kRadius = 0.5f;
    constexpr float kLump = 0.05f;
    constexpr float kLumpLength = 1.3f;
    const auto roll = [&grain](float length) {
        const auto path = [length](float t) {
            const float along = (t - 0.5f) * length;
            // The centre lies as deep as the thickest lump's radius, so the roll's top swings
            // between 0 and -0.1 and never rises above its own level.
            return shapes::TubePoint{{along, -kRadius - kLump, 0},
                                     kRadius + kLump * SinDegrees(along / kLumpLength * 360)};
        };
        // Keeps the steps per lump the same at any length: a roll of 13 at 4 steps has 41
        // segments.
        const int segments = RoundToInt(length / kLumpLength * static_cast<float>(grain.StepsPerLump)) + 1;
        return shapes::Tube(path, surfaces::kCloud, segments, grain.HemSides);
    };
    MeshData hem;
    hem.AddMirrored(roll(size.y), {{size.x / 2 + kLump, 0.03f, 0}, {0, 90, 0}});
    for (const float side : {-0.5f, 0.5f}) {
        hem.Add(roll(size.x), {.Position = {0, 0.03f, side * size.y}});
    }
    return hem.Edit([](Vertex& vertex) {
        vertex.Paint.Albedo = Lerp(kUnderside, kWhite, SmoothStep(-0.7f, 0.1f, vertex.Position.y));
    });
}

/// A kind of cloud that comes in several shapes.
struct Family {
    const char* Name = "";
    int Shapes = 1;
    MeshData (*Build)(int shape, float cell) = nullptr;

    Mesh MeshOf(int variant, float cell) const
    {
        // Takes the remainder first, so any number is folded into 0 to Shapes - 1: with four
        // shapes, -5 gives 1.
        const int shape = std::abs(variant % Shapes);
        return Mesh::Named(fmt::format("{} {} {}", Name, shape, cell),
                           [build = Build, shape, cell] { return build(shape, cell); });
    }

    Node& Add(Node& parent, int variant, const Pose& pose) const
    {
        // The three meshes share one shape and differ only in their cells. The distant limit has
        // to stay below the middle one, or the middle mesh would have no range of its own.
        Node& cloud = AddModel(parent, Name, MeshOf(variant, kFineCell), pose, kCloudMaterial);
        auto& renderer = cloud.Get<MeshRenderer>();
        renderer.MiddleMesh = MeshOf(variant, kMiddleCell);
        renderer.MiddleBelow = kMiddleBelow;
        renderer.DistantMesh = MeshOf(variant, kCoarseCell);
        renderer.DistantBelow = kCoarseBelow;
        return cloud;
    }
};

constexpr Family kPuffs{"Puff", 4, BuildPuff};
constexpr Family kWideClouds{"Cloud", 2, BuildCloud};

}  // namespace

Mesh PuffMesh(int variant)
{
    return kPuffs.MeshOf(variant, kFineCell);
}

Mesh FarPuffMesh(int variant)
{
    return kPuffs.MeshOf(variant, kFarCell);
}

Mesh CloudMesh(int variant)
{
    return kWideClouds.MeshOf(variant, kFineCell);
}

Mesh CoarseCloudMesh(int variant)
{
    // The cell of a cloud's own distant mesh, so both go by the same name.
    return kWideClouds.MeshOf(variant, kCoarseCell);
}

Node& AddPuff(Node& parent, Vec3 position, float scale, int variant)
{
    // Hides that shapes repeat: variants 0 and 4 share one, but stand 268 degrees apart.
    constexpr float kTurnPerVariant = 67;
    return kPuffs.Add(parent, variant, {position, {0, kTurnPerVariant * static_cast<float>(variant), 0}, Vec3(scale)});
}

Node& AddCloud(Node& parent, Vec3 position, float scale, int variant)
{
    Node& cloud = kWideClouds.Add(parent, variant, {position, {-8, 0, 0}, Vec3(scale)});
    cloud.Add<Drift>();
    return cloud;
}

Node& AddCloudBank(Node& parent, Vec3 from, Vec3 to, float scale)
{
    Node& bank = parent.AddChild("CloudBank");
    // Seeded by where the bank starts, so it looks the same each time it is built there. Height
    // plays no part.
    RandomGenerator random(static_cast<std::uint64_t>(std::abs(from.x * 31 + from.z * 17 + 500)));
    // A length of 10 at a scale of 0.8 gives 10 / 1.72 + 0.25, about 6.06, so 6 gaps and 7 puffs.
    // There is at least one gap, which keeps the division below from being by zero even if both
    // ends coincide.
    const int gaps = std::max(1, RoundToInt(glm::distance(from, to) / (kPuffSpacing * std::max(scale, 0.1f)) + 0.25f));
    for (int i = 0; i <= gaps; ++i) {
        const Vec3 place = Lerp(from, to, static_cast<float>(i) / static_cast<float>(gaps));
        const Vec3 stray = random.InsideUnitSphere() * Vec3(0.3f, 0.12f, 0.3f) * scale;
        const float size = scale * random.Range(0.88f, 1.1f);
        AddPuff(bank, place + stray, size, random.Range(0, 100));
    }
    return bank;
}

Node& AddCloudPlatform(Node& parent, Vec3 top, float radius, float coarseBelow)
{
    constexpr float kPlatformCell = 0.11f;
    constexpr float kCoarsePlatformCell = 0.2f;
    Node& platform = parent.AddChild("CloudPlatform", {.Position = top});
    // The height grows more slowly than the width: a radius of 4 is only twice as thick. The flat
    // top is at y = 0 in the mesh, so no scale moves it off the node.
    const Vec3 scale(radius, std::sqrt(radius), radius);
    const Mesh fine = Mesh::Named("cloud platform", [] { return BuildPlatform(kPlatformCell); });
    auto& renderer = AddModel(platform, "Cloud", fine, {.Scale = scale}, kCloudMaterial).Get<MeshRenderer>();
    // Made only if it is asked for.
    renderer.DistantMesh = Mesh::Named("coarse cloud platform", [] { return BuildPlatform(kCoarsePlatformCell); });
    renderer.DistantBelow = coarseBelow;
    return platform;
}

Node& AddCloudFloor(Node& parent, Vec3 center, Vec2 size, const CloudFloorMaking& making)
{
    const FloorGrain& grain = making.IsCoarse ? kCoarseFloor : kFineFloor;
    Node& floor = parent.AddChild("CloudFloor", {.Position = center});
    // A floor of 10 by 20 gets 2 by 4 tiles of 5 by 5, each scaled by 1.11. The least of one tile
    // keeps a narrow floor from dividing by zero.
    const Vec2 tiles = glm::max(glm::round(size / kTileSize), 1.0f);
    const Vec2 tile = size / tiles;
    for (int i = 0; i < static_cast<int>(tiles.x * tiles.y); ++i) {
        const int columns = static_cast<int>(tiles.x);
        // The tile's middle, row by row, measured from the floor's centre.
        const Vec2 place = (Vec2(i % columns, i / columns) + 0.5f) * tile - size / 2.0f;
        const Mesh quilt = Mesh::Named(fmt::format("cloud quilt {}", grain.CellsPerTile),
                                       [cells = grain.CellsPerTile] { return BuildFloorTile(cells); });
        AddModel(floor, "Quilt", quilt,
                 {.Position = {place.x, 0, place.y}, .Scale = {tile.x / kTileSize, 1, tile.y / kTileSize}},
                 kCloudMaterial);
    }

    // The number of sides stands for the whole grain in this name, so two grains must differ in
    // it.
    const Mesh hem = Mesh::Named(fmt::format("cloud hem {} {} {}", size.x, size.y, grain.HemSides),
                                 [size, grain] { return BuildHem(size, grain); });
    AddModel(floor, "Hem", hem, {}, kCloudMaterial);
    if (!making.HasRims) {
        return floor;
    }

    // The near and far rims stay below the floor, where they hide nothing; the sides rise a little above it.
    constexpr float kRimScale = 0.8f;
    const Vec2 half = size / 2.0f;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (half.x + 0.5f);
        const float z = side * (half.y + 0.05f);
        AddCloudBank(floor, {x, -0.55f, -half.y + 0.9f}, {x, -0.5f, half.y - 0.9f}, kRimScale);
        AddCloudBank(floor, {-half.x + 0.7f, -0.74f, z}, {half.x - 0.7f, -0.74f, z}, kRimScale);
    }
    return floor;
}

}  // namespace game::art
