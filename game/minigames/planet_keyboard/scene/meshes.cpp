/*
 * Models the parts of the planets and the signs on the keys. Each public function names a mesh and
 * passes the function that builds it; the builders put simple shapes together, apart from the
 * land, which is meshed from a distance field. Globes have radius 1, with the land's surface at
 * 1.07 and the clouds at 1.2, so the parts fit when they hang on the same node. Signs are white,
 * and get their colour where they are used.
 */
#include "game/minigames/planet_keyboard/scene/meshes.h"

#include <array>
#include <string>

#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::planet_keyboard {

using namespace engine;

namespace {

constexpr float kLandRadius = 1.07f;
/// The continents are soft blobs, which a grid this coarse meshes to the same shapes.
constexpr float kLandCell = 0.08f;
constexpr Surface kSignPaint = art::Glowing(kWhite, 0.75f);

/// A place on a globe, in degrees to the right of its face and above it, and the size of what is there.
struct Spot {
    float East = 0;
    float North = 0;
    float Size = 1;

    Vec3 Direction() const
    {
        // East 0 and North 0 give (0, 0, -1), the middle of the face; East 90 gives +x, and North
        // 90 gives +y.
        return {CosDegrees(North) * SinDegrees(East), SinDegrees(North), -CosDegrees(North) * CosDegrees(East)};
    }

    /// Stands a part upright on the spot.
    Mat4 Standing(float radius) const
    {
        // LookRotation points z out from the globe, and the quarter turn brings the part's y axis
        // onto it, so a tree's trunk grows away from the centre.
        return Compose(Direction() * radius, LookRotation(Direction()) * FromEuler({90, 0, 0}), Vec3(Size));
    }
};

// The land leaves the face free.
constexpr Spot kLands[] = {{-48, 42, 0.34f},  {-18, 52, 0.24f},  {-72, 24, 0.26f},  {-66, -4, 0.15f},
                           {-58, -36, 0.26f}, {-32, -50, 0.2f},  {46, 46, 0.28f},   {72, 28, 0.32f},
                           {70, 0, 0.2f},     {40, -46, 0.24f},  {62, -36, 0.15f},  {120, 20, 0.42f},
                           {140, -18, 0.32f}, {-140, 35, 0.38f}, {-165, 10, 0.25f}, {-120, -25, 0.34f}};
// Each tree and peak falls within one of the continents above. Moved off them it would hover, as
// its foot is at 1.05 and the ocean at 1.
constexpr Spot kTrees[] = {{-62, 44}, {-40, 40, 0.8f}, {-78, 24},      {-34, -52, 0.8f},
                           {76, 22},  {80, 2, 0.8f},   {42, -46, 0.8f}};
constexpr Spot kPeaks[] = {{50, 48}, {70, 38, 0.75f}, {-22, 55, 0.7f}};
constexpr Spot kClouds[] = {{20, 68}, {-80, 6, 0.9f}, {10, -62, 0.8f}};

MeshData Land()
{
    const sdf::Field field = [](Vec3 point) {
        // Distances are negative inside, so a start of 1 counts as outside, and a point far from
        // all the spots stays sea.
        float land = 1;
        for (const Spot& spot : kLands) {
            land = sdf::Blend(land, sdf::Sphere(point, spot.Direction(), spot.Size), 0.1f);
        }
        // Caps the blobs: one of size 0.34, centred on the ocean's surface, would bulge to 1.34,
        // and is cut off at 1.07.
        return sdf::Intersect(land, sdf::Sphere(point, Vec3(0), kLandRadius), 0.05f);
    };
    return sdf::Polygonize(field, {Vec3(-1.2f), Vec3(1.2f)}, kLandCell, {art::colors::kLeaf, 0.2f, 0, 0.25f});
}

MeshData Nature()
{
    MeshData tree = shapes::Drum(0.025f, 0.1f, 0, art::surfaces::kDarkWood, 6);
    tree.Add(shapes::Sphere(0.085f, art::Matte(Rgb(0x28A850)), 8), {{0, 0.15f, 0}});
    MeshData peak = shapes::Cone(0.16f, 0.28f, art::Matte(Rgb(0xB88C78)), 8);
    peak.Add(shapes::Cone(0.075f, 0.125f, art::surfaces::kCloud, 8), {{0, 0.165f, 0}});
    MeshData cloud = shapes::Sphere(0.13f, art::surfaces::kFeather, 10);
    cloud.AddMirrored(shapes::Sphere(0.095f, art::surfaces::kFeather, 8), {{0.14f, -0.02f, 0}});

    MeshData nature;
    for (const Spot& spot : kTrees) {
        nature.Add(tree, spot.Standing(kLandRadius - 0.02f));
    }
    for (const Spot& spot : kPeaks) {
        nature.Add(peak, spot.Standing(kLandRadius - 0.02f));
    }
    for (const Spot& spot : kClouds) {
        nature.Add(cloud, {spot.Direction() * 1.2f, {}, Vec3(spot.Size)});
    }
    return nature;
}

MeshData Gas()
{
    return shapes::Sphere(1, {kWhite, 0.3f, 0, 0.45f}, 56).Edit([](Vertex& vertex) {
        // The sine bends the stripes, and the cosine below repeats them every 0.66 of height: pale
        // at 0, orange at 0.33.
        const float height = vertex.Position.y + 0.03f * glm::sin(6 * vertex.Position.x);
        const Color band = Lerp(Rgb(0xFF9438), Rgb(0xFFDC84), SmoothStep(-0.5f, 0.3f, glm::cos(9.5f * height)));
        vertex.Paint.Albedo = Lerp(band, Rgb(0xF05C48), SmoothStep(0.75f, 1, glm::abs(height)));
    });
}

MeshData Rings()
{
    const Pose flattened{.Euler = {90, 0, 0}, .Scale = {1, 0.3f, 1}};
    return MeshData()
        .Add(shapes::Ring(1.32f, 0.15f, {art::colors::kPaleGold, 0.4f, 0, 0.5f}, 48), flattened)
        .Add(shapes::Ring(1.54f, 0.14f, {art::colors::kLilac, 0.4f, 0, 0.5f}, 48), flattened)
        .Add(shapes::Ring(1.68f, 0.08f, {art::colors::kPink, 0.4f, 0, 0.5f}, 48), flattened);
}

MeshData Cutout(const std::vector<Vec2>& outline)
{
    return shapes::Prism(outline, 0.1f, 0.03f, kSignPaint);
}

MeshData Blob(Vec2 center, float radius)
{
    return MeshData().Add(shapes::Ellipsoid({radius, radius, 0.07f}, kSignPaint, 20), {{center, 0}});
}

/// The lower part of a circle, from its left to its right, and then these points over the top.
std::vector<Vec2> RoundBottomed(const std::vector<Vec2>& top)
{
    std::vector<Vec2> outline;
    // Twelve points, anticlockwise from 160 degrees through the bottom to 380, which is 20 again.
    // The points of `top` must go on in that direction, from right to left, or the outline crosses
    // itself.
    for (float angle = 160; angle <= 380; angle += 20) {
        outline.emplace_back(0.35f * CosDegrees(angle), 0.35f * SinDegrees(angle) - 0.14f);
    }
    outline.insert(outline.end(), top.begin(), top.end());
    return outline;
}

MeshData SignShape(Sign sign)
{
    switch (sign) {
        case Sign::Drop: return Cutout(RoundBottomed({{0.2f, 0.22f}, {0, 0.52f}, {-0.2f, 0.22f}}));
        case Sign::Flame:
            return Cutout(
                RoundBottomed({{0.29f, 0.24f}, {0.17f, 0.13f}, {0.02f, 0.55f}, {-0.14f, 0.17f}, {-0.28f, 0.3f}}));
        case Sign::Mountain:
            return Cutout({{-0.54f, -0.36f}, {0.54f, -0.36f}, {0.25f, 0.18f}, {0.12f, 0}, {-0.12f, 0.44f}});
        case Sign::Star: return Cutout(shapes::StarOutline(5, 0.52f, 0.26f));
        case Sign::Cloud:
            return Blob({0, 0.1f}, 0.3f).AddMirrored(Blob({0.29f, -0.08f}, 0.22f)).Add(Blob({0, -0.1f}, 0.22f));
        case Sign::Ring: break;
    }
    // The squeeze in z comes before the quarter turn, so from the front the hoop is an ellipse,
    // 0.5 by 0.225 from its centre, as a ring looks at a slant.
    const MeshData hoop = MeshData().Add(shapes::Ring(0.5f, 0.06f, kSignPaint), {{}, {90, 0, 0}, {1, 1, 0.45f}});
    return Blob({0, 0}, 0.31f).Add(hoop, {.Euler = {0, 0, 22}});
}

}  // namespace

Mesh OceanMesh()
{
    return Mesh::Named("planet ocean", [] { return shapes::Sphere(1, {Rgb(0x38B4FF), 0.5f, 0, 0.35f}, 40); });
}

Mesh LandMesh()
{
    return Mesh::Named("planet land", Land);
}

Mesh NatureMesh()
{
    return Mesh::Named("planet nature", Nature);
}

Mesh GasMesh()
{
    return Mesh::Named("planet gas", Gas);
}

Mesh RingMesh()
{
    return Mesh::Named("planet ring", Rings);
}

Mesh SignMesh(Sign sign)
{
    // The number in the name keeps the signs' meshes apart.
    return Mesh::Named("key sign " + std::to_string(static_cast<int>(sign)), [sign] { return SignShape(sign); });
}

}  // namespace game::planet_keyboard
