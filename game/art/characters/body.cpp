/*
 * Builds the torso, arm, leg and tail meshes of a figure from its Look. Species::Imp gets a pot
 * belly and bare limbs, while other kinds get a pleated robe, sleeves and trim. Every part is laid
 * out around its own joint or the ground, using the lengths from anatomy.h, so a change there has
 * to agree with the offsets here. Detail picks the number of faces and also drops small features
 * such as pleats and cuffs.
 */
#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/characters/anatomy.h"

namespace game::art {

using namespace engine;

namespace {

Surface TrimOf(const Look& look)
{
    // Just the exact colour kGold gets the bright gold surface; a trim that is nearly gold stays
    // matte.
    return look.Trim == colors::kGold ? surfaces::kBrightGold : Matte(look.Trim);
}

/// Darkens what lies under the chin.
void ShadeUnderHead(MeshData& torso)
{
    // SkullField is centred on the origin, so the point is moved down by 1.36, which places the
    // skull at that height above the ground.
    sdf::BakeOcclusion(
        torso, [](Vec3 point) { return SkullField(point - Vec3(0, 1.36f, 0)); }, 0.14f);
}

MeshData Robe(const Look& look, Detail detail)
{
    constexpr int kPleats = 7;
    const std::vector<Vec2> fine{{0, 0.17f},    {0.4f, 0.16f},   {0.445f, 0.21f}, {0.44f, 0.32f},
                                 {0.4f, 0.48f}, {0.345f, 0.64f}, {0.29f, 0.78f},  {0.2f, 0.92f}};
    const std::vector<Vec2> coarse{{0, 0.16f}, {0.44f, 0.16f}, {0.42f, 0.42f}, {0.32f, 0.72f}, {0.2f, 0.92f}};
    const std::vector<Vec2>& profile = IsFine(detail) ? fine : coarse;
    const int rows = static_cast<int>(profile.size()) - 1;
    const float pleatDepth = ByDetail(detail, 0.012f, 0.0f);

    // Four columns for each of the seven pleats let the cosine be sampled at crest, middle and
    // trough. The coarse robe has 10 columns, too few for that, so its pleat depth is 0.
    MeshData robe = shapes::Sheet(ByDetail(detail, 4 * kPleats, 10), rows, [&](Vec2 uv) {
        // Rows match the gaps between profile points, so each row lands on a point: with 8 points
        // there are 7 rows, and uv.y = 3/7 picks point 3.
        const Vec2 point = profile[RoundToInt(uv.y * static_cast<float>(rows))];
        const float angle = 360 * uv.x;
        // The edges are given high to low, so pleats are full below y = 0.25 and gone above 0.7,
        // where the robe narrows to the neck.
        const float pleat = pleatDepth * CosDegrees(angle * kPleats) * SmoothStep(0.7f, 0.25f, point.y);
        // A profile point on the axis stays there; adding the pleat would open the closed bottom
        // of the robe.
        const float radius = point.x > 0 ? point.x + pleat : 0;
        return Vertex{{radius * CosDegrees(angle), point.y, radius * SinDegrees(angle)}, {}, Matte(look.Robe)};
    });
    const Surface trim = TrimOf(look);
    if (IsFine(detail)) {
        robe.Add(shapes::Ring(0.435f, 0.04f, trim, 24, 6), {{0, 0.19f, 0}});
    } else {
        robe.Add(shapes::Lathe({{0.455f, 0.15f}, {0.45f, 0.24f}}, trim, 10));
    }
    return robe.Add(shapes::Ring(0.27f, 0.062f, trim, ByDetail(detail, 18, 8), ByDetail(detail, 6, 3)),
                    {{0, 0.82f, 0.03f}, {10, 0, 0}});
}

MeshData PotBelly(const Look& look, Detail detail)
{
    const shapes::TubePath spine = shapes::Bend({{0, 0.55f, 0}, 0.38f}, {{0, 0.68f, 0}, 0.36f}, {{0, 0.86f, 0}, 0.24f});
    MeshData torso = shapes::Tube(spine, SkinOf(look), ByDetail(detail, 3, 1), ByDetail(detail, 20, 9));
    const std::vector<Vec2> tummy{{0.24f, -0.03f}, {0.235f, 0.05f}, {0.15f, 0.115f}, {0, 0.14f}};
    // The quarter turn about x points the lathe's axis along +z, so the patch bulges out of the
    // front of the belly.
    return torso.Add(shapes::Lathe(tummy, {look.Robe, 0.1f, 0, 0.3f}, ByDetail(detail, 20, 8)),
                     {{0, 0.54f, 0.275f}, {90, 0, 0}});
}

}  // namespace

MeshData BuildTorso(const Look& look, Detail detail)
{
    MeshData torso = look.Kind == Species::Imp ? PotBelly(look, detail) : Robe(look, detail);
    // The shading comes last because it works on the finished torso, trim and tummy included.
    ShadeUnderHead(torso);
    return torso;
}

MeshData BuildArm(const Look& look, Detail detail)
{
    const int sides = ByDetail(detail, 12, 6);
    MeshData arm;
    arm.Add(shapes::Sphere(0.122f, SkinOf(look), sides), {{0, -kArmLength, 0}});
    if (look.Kind == Species::Imp) {
        return arm.Add(shapes::Rod({{0, 0, 0}, 0.115f}, {{0, -kArmLength, 0}, 0.09f}, SkinOf(look), sides - 1));
    }
    // The profile starts and ends on the axis, which closes the sleeve. Its floor at -0.36 cuts
    // just below the top of the hand, at -0.47 + 0.122 = -0.348, so no gap shows.
    arm.Add(shapes::Lathe({{0, -0.36f}, {0.14f, -0.36f}, {0.135f, -0.24f}, {0.1f, 0.03f}, {0, 0.1f}}, Matte(look.Robe),
                          sides));
    if (IsFine(detail)) {
        arm.Add(shapes::Ring(0.122f, 0.03f, TrimOf(look), sides, 5), {{0, -0.36f, 0}});
    }
    return arm;
}

MeshData BuildLeg(const Look& look, Detail detail)
{
    const bool isImp = look.Kind == Species::Imp;
    const Vec3 foot = isImp ? Vec3(0.14f, 0.11f, 0.18f) : Vec3(0.13f, 0.09f, 0.19f);
    // The foot's centre lies its half height above the ground: for an imp 0.11 - 0.36 = -0.25, so
    // the sole ends at -0.36, the full leg length below the hip.
    const float ankle = foot.y - kLegLength;
    MeshData leg =
        shapes::Rod({{0, 0.02f, 0}, isImp ? 0.16f : 0.1f}, {{0, ankle + 0.06f, 0.02f}, isImp ? 0.11f : 0.085f},
                    SkinOf(look), ByDetail(detail, 10, isImp ? 5 : 3));
    return leg.Add(shapes::Ellipsoid(foot, isImp ? Glossy(look.Trim) : SkinOf(look), ByDetail(detail, 12, 6)),
                   {{0, ankle, isImp ? 0.06f : 0.16f}});
}

MeshData BuildTail(const Look& look, Detail detail)
{
    const Vec3 tip(-0.88f, 0.2f, -0.2f);
    const shapes::TubePath curve = shapes::Bend({{0, 0, 0}, 0.06f}, {{-0.75f, -0.42f, -0.4f}, 0.045f}, {tip, 0.035f});
    const std::vector<Vec2> spade{{0, -0.03f}, {0.11f, -0.05f}, {0.155f, 0.02f}, {0.11f, 0.12f}, {0, 0.27f}};
    MeshData tail = shapes::Tube(curve, SkinOf(look), ByDetail(detail, 12, 5), ByDetail(detail, 7, 3));
    // The spade starts at the same tip where the tube ends, and the z scale of 0.45 flattens it.
    return tail.Add(shapes::Lathe(spade, Glossy(Lerp(look.Trim, look.Skin, 0.25f)), ByDetail(detail, 10, 4)),
                    {tip, {0, 0, 12}, {1, 1, 0.45f}});
}

}  // namespace game::art
