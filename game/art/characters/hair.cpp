/*
 * Shapes hair and whiskers as distance fields, negative inside, and turns them into triangles.
 * BuildHair picks a field by style, meshes it, removes what the skull hides, bakes occlusion and
 * adds the whiskers in the same colour. Apart from Fringe, the hair fields start from Cap and
 * blend locks onto it, some by way of another style: Pigtails and Spikes build on Bangs, Long on
 * SideParting. Coordinates are those of SkullField, since hair and skull end up in one mesh.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/characters/anatomy.h"

namespace game::art {

using namespace engine;
using sdf::Blend;
using sdf::Limb;

namespace {

constexpr Bounds kRoomForHair{{-1, -0.8f, -0.85f}, {1, 1.05f, 0.75f}};

/// The point folded onto the right side, so that one lock makes a pair.
Vec3 Folded(Vec3 point)
{
    return {std::abs(point.x), point.y, point.z};
}

/// Short hair all over, from the crown to the nape. It leaves the forehead to the locks of each style.
float Cap(Vec3 point)
{
    // The hairline climbs towards the front: it is 0.44 high at z = 0.4 and -0.32 at z = -0.4,
    // which bares the forehead and covers the nape. The factor 0.7 below makes up for the slope,
    // as the unscaled value would grow about 1.45 times as fast as the true distance in front.
    const float hairline = 0.02f + (point.z > 0 ? 1.05f : 0.85f) * point.z;
    return sdf::Intersect(sdf::Sphere(point, {0, 0.02f, -0.02f}, 0.61f), (hairline - point.y) * 0.7f, 0.08f);
}

/// A drop of hair that lies on the forehead.
float Lock(Vec3 point, Vec3 root, Vec3 tip)
{
    return Limb(point, root, tip, 0.17f, 0.115f);
}

float Sideburns(Vec3 point)
{
    return Limb(Folded(point), {0.43f, 0.27f, 0.1f}, {0.5f, 0.07f, 0.14f}, 0.15f, 0.11f);
}

float CenterParting(Vec3 point)
{
    const float curtain = Limb(Folded(point), {0.17f, 0.43f, 0.25f}, {0.43f, 0.2f, 0.24f}, 0.18f, 0.13f);
    return Blend(Blend(Cap(point), curtain, 0.04f), Sideburns(point), 0.05f);
}

float Bangs(Vec3 point)
{
    const float middle = Lock(point, {0, 0.43f, 0.28f}, {0, 0.29f, 0.42f});
    const float outer = Lock(Folded(point), {0.22f, 0.4f, 0.24f}, {0.3f, 0.25f, 0.35f});
    // Taking the smaller distance keeps a crease between the locks, where Blend would melt them
    // together.
    return Blend(Blend(Cap(point), std::min(middle, outer), 0.04f), Sideburns(point), 0.03f);
}

float SideParting(Vec3 point)
{
    const float sweep = Limb(point, {0.04f, 0.44f, 0.27f}, {-0.4f, 0.22f, 0.29f}, 0.2f, 0.12f);
    const float lock = Limb(point, {0.31f, 0.4f, 0.22f}, {0.46f, 0.18f, 0.25f}, 0.15f, 0.1f);
    return Blend(Blend(Cap(point), std::min(sweep, lock), 0.04f), Sideburns(point), 0.04f);
}

float Pigtails(Vec3 point)
{
    const Vec3 side = Folded(point);
    const float bunch = Blend(sdf::Sphere(side, {0.7f, 0.2f, -0.1f}, 0.19f),
                              Limb(side, {0.75f, 0.08f, -0.1f}, {0.78f, -0.2f, -0.08f}, 0.17f, 0.09f), 0.06f);
    return Blend(Bangs(point), bunch, 0.03f);
}

float Bun(Vec3 point)
{
    return Blend(CenterParting(point), sdf::Sphere(point, {0, 0.72f, -0.04f}, 0.23f), 0.04f);
}

float Quiff(Vec3 point)
{
    const float wave = Limb(point, {-0.3f, 0.36f, 0.26f}, {0.08f, 0.48f, 0.34f}, 0.14f, 0.21f);
    // Starts where the wave ends and at nearly the same thickness, so that both read as one
    // strand.
    const float flick = Limb(point, {0.08f, 0.48f, 0.34f}, {0.42f, 0.56f, 0.34f}, 0.2f, 0.08f);
    return Blend(Blend(Cap(point), std::min(wave, flick), 0.05f), Sideburns(point), 0.04f);
}

float Long(Vec3 point)
{
    const Vec3 side = Folded(point);
    const float curtain = Limb(side, {0.44f, 0.12f, -0.08f}, {0.53f, -0.4f, -0.08f}, 0.2f, 0.17f);
    const float back = sdf::Ellipsoid(point, {0, -0.12f, -0.28f}, {0.55f, 0.46f, 0.36f});
    return Blend(SideParting(point), Blend(curtain, back, 0.1f), 0.06f);
}

float Spikes(Vec3 point)
{
    float hair = Bangs(point);
    // The two tips with x = 0 give one spike each and the other three give a pair, eight in all. A
    // spike starts at 0.55 of the way to its tip, inside the cap, so its root doesn't show.
    for (const Vec3& tip : {Vec3(0, 0.82f, 0.3f), Vec3(0.33f, 0.74f, 0.18f), Vec3(0, 0.82f, -0.2f),
                            Vec3(0.58f, 0.52f, 0), Vec3(0.3f, 0.6f, -0.5f)}) {
        hair = Blend(hair, Limb(Folded(point), tip * 0.55f, tip, 0.21f, 0.06f), 0.04f);
    }
    return hair;
}

float Fringe(Vec3 point)
{
    const Vec3 side = Folded(point);
    // The limbs meet at one point with the same radius, and the second ends at x = 0, where it
    // joins its mirror image behind the head.
    return Blend(Limb(side, {0.52f, 0.1f, 0.04f}, {0.36f, 0.02f, -0.36f}, 0.14f, 0.17f),
                 Limb(side, {0.36f, 0.02f, -0.36f}, {0, -0.02f, -0.46f}, 0.17f, 0.17f), 0.03f);
}

/// Balls spread evenly over the scalp by the golden angle.
sdf::Field Curls(Detail detail)
{
    const int count = ByDetail(detail, 72, 36);
    const float size = ByDetail(detail, 0.165f, 0.21f);
    // The fixed seed gives the same curls at every build.
    RandomGenerator random(5);
    std::vector<Vec4> curls;
    for (int i = 0; i < count; ++i) {
        const float height = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float angle = 137.5f * static_cast<float>(i);
        const Vec2 around = Vec2(CosDegrees(angle), SinDegrees(angle)) * std::sqrt(1 - height * height);
        // Here around.y is the depth z. At z = 0.8 a ball must lie above 0.596, at z = -0.8 only
        // above -0.396, so the face stays free.
        if (height > 0.1f + 0.62f * around.y) {
            // Centres move inwards by the size of a ball, so a crowd's fewer, larger balls reach
            // out to about the same 0.69 as a hero's.
            curls.emplace_back(Vec3(around.x, height, around.y) * (0.69f - size), size * random.Range(0.95f, 1.12f));
        }
    }
    // The field keeps its own copy of the balls, since it outlives this call.
    return [curls](Vec3 point) {
        float hair = Cap(point) + 0.04f;
        for (const Vec4& curl : curls) {
            hair = Blend(hair, sdf::Sphere(point, Vec3(curl), curl.w), 0.03f);
        }
        return hair;
    };
}

sdf::Field FieldOf(HairStyle style, Detail detail)
{
    switch (style) {
        case HairStyle::Curls: return Curls(detail);
        case HairStyle::Pigtails: return Pigtails;
        case HairStyle::Bun: return Bun;
        case HairStyle::Quiff: return Quiff;
        case HairStyle::Long: return Long;
        case HairStyle::Spikes: return Spikes;
        case HairStyle::Fringe: return Fringe;
        case HairStyle::Bald: break;
    }
    // An empty field stands for a bald head; BuildHair tests for it before meshing.
    return {};
}

/// A third of the hair lies inside the head, where nobody would see it.
void DropHiddenTriangles(MeshData& hair)
{
    const auto isHidden = [&hair](std::uint32_t index) { return SkullField(hair.Vertices[index].Position) < -0.02f; };
    std::vector<std::uint32_t> visible;
    for (auto triangle = hair.Indices.begin(); triangle != hair.Indices.end(); triangle += 3) {
        // One corner outside is enough to keep a triangle, so no gap opens where hair meets skin.
        // Vertices stay in the list even if nothing uses them any more, so the remaining indices
        // need no renumbering.
        if (!std::all_of(triangle, triangle + 3, isHidden)) {
            visible.insert(visible.end(), triangle, triangle + 3);
        }
    }
    hair.Indices = std::move(visible);
}

MeshData Whiskers(BeardStyle style, const Surface& surface, Detail detail)
{
    MeshData whiskers;
    // A full beard gets the moustache too.
    if (style != BeardStyle::None) {
        const shapes::TubePath curl = shapes::Bend({{0.06f, -0.2f, 0.52f}, 0.05f}, {{0.18f, -0.27f, 0.51f}, 0.085f},
                                                   {{0.29f, -0.18f, 0.47f}, 0.018f});
        whiskers.AddMirrored(shapes::Tube(curl, surface, ByDetail(detail, 6, 2), ByDetail(detail, 8, 4)));
    }
    if (style == BeardStyle::Full) {
        const sdf::Field beard = [](Vec3 point) {
            const Vec3 side = Folded(point);
            return Blend(Limb(side, {0.46f, -0.28f, 0.18f}, {0.14f, -0.48f, 0.3f}, 0.1f, 0.15f),
                         Limb(side, {0, -0.52f, 0.32f}, {0, -0.66f, 0.44f}, 0.16f, 0.07f), 0.08f);
        };
        MeshData mesh = sdf::Polygonize(beard, {{-0.7f, -0.85f, 0}, {0.7f, 0, 0.7f}},
                                        ByDetail(detail, 0.06f, 0.08f, 0.13f), surface);
        DropHiddenTriangles(mesh);
        whiskers.Add(mesh);
    }
    return whiskers;
}

}  // namespace

MeshData BuildHair(const Look& look, Detail detail)
{
    const Surface surface{look.HairColor, 0.35f};
    MeshData hair;
    if (const sdf::Field field = FieldOf(look.Hair, detail)) {
        hair = sdf::Polygonize(field, kRoomForHair, ByDetail(detail, 0.07f, 0.095f, 0.165f, 0.21f), surface);
        DropHiddenTriangles(hair);
        sdf::BakeOcclusion(hair, field, 0.1f);
    }
    return hair.Add(Whiskers(look.Beard, surface, detail));
}

}  // namespace game::art
