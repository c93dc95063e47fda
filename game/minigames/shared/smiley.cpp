/*
 * Builds a face as one mesh from flat patches, prisms and tubes placed on a unit ball. Places are
 * given as x and y seen from the front, and OnBall finds the depth. Flat parts are modelled around
 * their own origin and then laid on with StuckAt, while lines are computed on the ball directly
 * and need no further placing.
 */
#include "game/minigames/shared/smiley.h"

#include <cmath>

#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game {

using namespace engine;

namespace {

constexpr Surface kInk = art::Glowing(art::colors::kInk, 0.6f);
constexpr Surface kGlint = art::Glowing(kWhite);
constexpr Vec2 kEye{0.33f, 0.12f};
constexpr Vec2 kCheek{0.56f, -0.2f};
constexpr Vec2 kMouth{0, -0.2f};

/// The point of the ball that is seen at this place, raised above it.
Vec3 OnBall(Vec2 place, float lift = 0)
{
    // The place must lie within the unit circle, or the root has no real value. The mouth's (0,
    // -0.2) gets z = -sqrt(0.96), about -0.98; the minus picks the front half.
    return Vec3(place, -std::sqrt(1 - glm::dot(place, place))) * (1 + lift);
}

/// Lays a flat part against the ball.
Mat4 StuckAt(Vec2 place, float lift = 0)
{
    // Looking at the ball's centre turns the part's -z side outwards, which is why details on a
    // part have a negative z.
    return Compose(OnBall(place, lift), LookRotation(-OnBall(place)), Vec3(1));
}

MeshData Patch(Vec2 radii, const Surface& surface)
{
    return shapes::Ellipsoid({radii, 0.035f}, surface, 14);
}

MeshData Line(Vec2 from, Vec2 control, Vec2 to)
{
    constexpr float kRadius = 0.035f;
    constexpr float kLift = 0.02f;
    // The middle point is raised twice as far as the ends, as a line drawn straight between two
    // points of a ball would sink into it.
    return shapes::Tube(shapes::Bend({OnBall(from, kLift), kRadius}, {OnBall(control, 2 * kLift), kRadius},
                                     {OnBall(to, kLift), kRadius}),
                        kInk, 8, 6);
}

MeshData Eye(Smiley smiley)
{
    if (smiley == Smiley::StarStruck) {
        return shapes::Prism(shapes::StarOutline(5, 0.3f, 0.15f), 0.1f, 0.02f, art::Glowing(art::colors::kRuby, 0.6f));
    }
    const Vec2 radii = smiley == Smiley::Pleading ? Vec2(0.21f, 0.23f) : Vec2(0.135f, 0.18f);
    // The glints sit forward of the ink, or it would hide them. Eyes are placed without mirroring,
    // so the large glint is on the same side in both.
    return Patch(radii, kInk)
        .Add(Patch(radii * 0.36f, kGlint), {{radii * Vec2(-0.28f, 0.36f), -0.02f}})
        .Add(Patch(radii * 0.18f, kGlint), {{radii * Vec2(0.34f, -0.4f), -0.02f}});
}

MeshData Grin(bool hasFangs)
{
    constexpr int kSteps = 10;
    std::vector<Vec2> outline;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = 180.0f * static_cast<float>(i) / kSteps;
        // Runs from the left corner (-0.22, 0.08) through the lowest point (0, -0.18) at 90
        // degrees to the right corner (0.22, 0.08). The closing edge is the straight upper lip.
        outline.emplace_back(-0.22f * CosDegrees(angle), 0.08f - 0.26f * SinDegrees(angle));
    }
    MeshData grin = shapes::Prism(outline, 0.06f, 0.015f, kInk);
    grin.Add(Patch({0.11f, 0.06f}, art::Glowing(art::colors::kCoral, 0.6f)), {{0, -0.095f, -0.025f}});
    if (hasFangs) {
        grin.AddMirrored(shapes::Cone(0.045f, 0.11f, kGlint, 6), {{0.115f, 0.07f, -0.04f}, {0, 0, 180}});
    }
    return grin;
}

}  // namespace

MeshData SmileyFeatures(Smiley smiley)
{
    MeshData face;
    for (const Vec2& side : {Vec2(-1, 1), Vec2(1, 1)}) {
        face.Add(Eye(smiley), StuckAt(kEye * side));
        face.Add(Patch({0.14f, 0.09f}, art::Glowing(art::colors::kBlush, 0.5f)), StuckAt(kCheek * side));
    }
    if (smiley == Smiley::Pleading) {
        // The brow's inner end is higher than its outer one, 0.56 against 0.42; the wicked brow
        // below slopes the other way, from 0.28 up to 0.42.
        face.AddMirrored(Line({0.18f, 0.56f}, {0.3f, 0.44f}, {0.5f, 0.42f}));
        // The middle is above the corners, so the mouth turns down. It replaces the grin, hence
        // the early return.
        return face.Add(Line({-0.15f, -0.42f}, {0, -0.28f}, {0.15f, -0.42f}));
    }
    if (smiley == Smiley::Wicked) {
        face.AddMirrored(Line({0.15f, 0.28f}, {0.3f, 0.36f}, {0.48f, 0.42f}));
    }
    return face.Add(Grin(smiley == Smiley::Wicked), StuckAt(kMouth));
}

}  // namespace game
