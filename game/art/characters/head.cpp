/*
 * Builds the head as one mesh and defines the skull that its parts are fitted to. BuildHead joins
 * skull, ears, hair, headwear and eyewear. Skull, OnFace and the culling of hidden hair all work
 * from SkullField, so a change to that field reaches each of them.
 */
#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/characters/anatomy.h"

namespace game::art {

using namespace engine;

namespace {

/// Some forty pixels across, a head still reads as round with ten sides.
constexpr int kFarSkullSides = 10;

MeshData Skull(const Surface& skin, Detail detail)
{
    MeshData skull = shapes::Sphere(1, skin, ByDetail(detail, 28, 20, 13, kFarSkullSides));
    for (Vertex& vertex : skull.Vertices) {
        // Each point of a unit sphere moves towards the centre until it meets the skull, which
        // lies well inside. The normal then comes from the field, since the sphere's own wouldn't
        // fit the new shape.
        vertex.Position = sdf::Project(SkullField, {vertex.Position, -vertex.Position});
        vertex.Normal = sdf::NormalAt(SkullField, vertex.Position);
    }
    return skull;
}

MeshData Ear(const Look& look, Detail detail)
{
    const Surface skin = SkinOf(look);
    if (look.Kind == Species::Imp) {
        const shapes::TubePath point =
            shapes::Bend({{0.46f, -0.1f, 0}, 0.17f}, {{0.7f, -0.06f, 0}, 0.12f}, {{0.84f, 0.12f, -0.04f}, 0.025f});
        return MeshData().Add(shapes::Tube(point, skin, ByDetail(detail, 5, 2), ByDetail(detail, 10, 5)),
                              {.Scale = {1, 1, 0.7f}});
    }
    return MeshData().Add(shapes::Ellipsoid({0.1f, 0.12f, 0.075f}, skin, ByDetail(detail, 10, 5)), {{0.58f, -0.1f, 0}});
}

}  // namespace

float SkullField(Vec3 point)
{
    const float brow = sdf::Ellipsoid(point, Vec3(0), {0.56f, 0.53f, 0.52f});
    const float cheeks = sdf::Ellipsoid(point, {0, -0.17f, 0.04f}, {0.58f, 0.36f, 0.47f});
    return sdf::Blend(brow, cheeks, 0.08f);
}

Vec3 OnFace(Vec2 place)
{
    // Starts at z = 0.7, ahead of the face, and goes straight back, so x and y stay as given.
    return sdf::Project(SkullField, {Vec3(place, 0.7f), -kForward});
}

Surface SkinOf(const Look& look)
{
    return {look.Skin, look.Kind == Species::Imp ? 0.35f : 0.08f};
}

MeshData BuildHead(const Look& look, Detail detail)
{
    MeshData head = Skull(SkinOf(look), detail);
    // Long hair covers a person's ears, but an imp keeps its pointed ones with any hair.
    if (look.Hair != HairStyle::Long || look.Kind == Species::Imp) {
        head.AddMirrored(Ear(look, detail));
    }
    return head.Add(BuildHair(look, detail)).Add(BuildHeadwear(look, detail)).Add(BuildEyewear(look, detail));
}

}  // namespace game::art
