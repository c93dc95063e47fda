/*
 * Shapes the bow, its string, the arrows, the lasers and the wings' cores out of simple solids.
 * Each finished mesh goes by a name, with a function that gathers its parts; where a mesh depends
 * on arguments, the name carries them too. The string alone comes back as raw data, since its two
 * shapes are meant to be blended into one another.
 */
#include "game/minigames/demon_wing_shoot/scene/range_meshes.h"

#include <fmt/core.h>

#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::demon_wing_shoot {

using namespace engine;
namespace surfaces = art::surfaces;

namespace {

// How far the grip stands in front of z = 0; the wrap and the feathers use it too, so they move
// along with the limbs.
constexpr float kLimbBulge = 0.3f;
constexpr int kStringRings = 12;
constexpr float kStringRadius = 0.012f;

/// The limbs arc forward from the tips to the grip, and curl back a little at the tips.
shapes::TubePath Limb(float side)
{
    // t runs from the grip to a tip. At 0 the point is at z = 0.3; halfway it is at 0.225 - 0.004
    // = 0.221; at 1 it is at -0.06. The fourth power keeps the curl out of all but the last
    // stretch.
    return [side](float t) {
        const float y = side * kBowHalfHeight * t;
        const float z = kLimbBulge * (1 - t * t) - 0.06f * t * t * t * t;
        return shapes::TubePoint{{0, y, z}, Lerp(0.05f, 0.022f, t)};
    };
}

}  // namespace

Mesh BowMesh()
{
    return Mesh::Named("wing shoot bow", [] {
        MeshData bow;
        for (const float side : {1.0f, -1.0f}) {
            bow.Add(shapes::Tube(Limb(side), surfaces::kBrightGold, 14, 10));
            // The ruby sits where the limb ends at t = 1, so a change to the curl in Limb has to
            // be made here as well.
            bow.Add(shapes::Sphere(0.035f, surfaces::kRuby, 10), {.Position = {0, side * kBowHalfHeight, -0.06f}});
        }
        const Surface wrap{art::colors::kHeavenBlue, 0.3f};
        // Thicker than the limbs at their roots, 0.06 against 0.05, so it covers the place where
        // they meet.
        bow.Add(shapes::Rod({{0, -0.13f, kLimbBulge}, 0.06f}, {{0, 0.13f, kLimbBulge}, 0.06f}, wrap, 10));
        // Small feathered wings on the grip make it a heaven bow.
        for (const float side : {1.0f, -1.0f}) {
            bow.Add(shapes::Ellipsoid({0.16f, 0.05f, 0.02f}, surfaces::kFeather, 10),
                    {.Position = {side * 0.14f, 0.05f, kLimbBulge}, .Euler = {0, 0, side * 25}});
            bow.Add(shapes::Ellipsoid({0.12f, 0.04f, 0.02f}, surfaces::kFeather, 10),
                    {.Position = {side * 0.12f, -0.04f, kLimbBulge}, .Euler = {0, 0, side * 8}});
        }
        return bow;
    });
}

MeshData StringShape(bool isDrawn)
{
    const float draw = isDrawn ? kFullDraw : 0;
    const auto spine = [draw](float t) {
        const float tip = kBowHalfHeight - 0.06f;
        // The pull is 0 at both ends and full in the middle. Drawn, t = 0 gives y = 0.72 and z =
        // -0.06, t = 0.25 gives 0.36 and -0.685, and t = 0.5 gives 0 and -1.31. At rest z stays at
        // -0.06.
        return shapes::TubePoint{{0, tip * (1 - 2 * t), -0.06f - draw * (1 - glm::abs(1 - 2 * t))}, kStringRadius};
    };
    // Ring and side counts are the same for both shapes, which keeps their corners paired for the
    // blend.
    return shapes::Tube(spine, art::Glowing(art::colors::kPaleGold, 0.6f), kStringRings, 5);
}

Mesh ArrowMesh()
{
    return Mesh::Named("wing shoot arrow", [] {
        MeshData arrow;
        const Surface shaft{Rgb(0xFFF6E8), 0.3f};
        arrow.Add(shapes::Rod({{0, 0, 0.02f}, 0.022f}, {{0, 0, kArrowLength - 0.12f}, 0.022f}, shaft, 6));
        // The head starts at 1.15 - 0.18 = 0.97 and so ends right at kArrowLength. The shaft runs
        // on to 1.03, inside the head, which leaves no gap.
        arrow.Add(shapes::Cone(0.07f, 0.18f, surfaces::kBrightGold, 10),
                  {.Position = {0, 0, kArrowLength - 0.18f}, .Euler = {90, 0, 0}});
        // One turn both carries a feather out from the shaft and tilts it to point away from it.
        for (const float turn : {0.0f, 120.0f, 240.0f}) {
            arrow.Add(
                shapes::Ellipsoid({0.012f, 0.07f, 0.14f}, art::Glowing(art::colors::kPink, 0.4f), 8),
                {.Position = Vec3(0, 0, 0.14f) + FromEuler({0, 0, turn}) * Vec3(0, 0.05f, 0), .Euler = {0, 0, turn}});
        }
        return arrow;
    });
}

Mesh LaserMesh(Color color, float length)
{
    // Beams that differ in red, green, blue or length get different names, and so don't pass for
    // one another.
    return Mesh::Named(fmt::format("wing shoot laser {} {} {} {}", color.r, color.g, color.b, length), [color, length] {
        MeshData beam;
        beam.Add(shapes::Rod({{0, 0, 0}, 0.018f}, {{0, 0, length}, 0.018f}, art::Glowing(color), 5));
        return beam;
    });
}

Mesh WingCoreMesh(bool isBonus)
{
    return Mesh::Named(fmt::format("wing shoot core {}", isBonus), [isBonus] {
        MeshData core;
        const Surface body = isBonus ? surfaces::kBrightGold : art::Glowing(art::colors::kImpRed, 0.45f);
        core.Add(shapes::Ellipsoid({0.24f, 0.3f, 0.22f}, body, 14));
        const Surface horn = isBonus ? art::Glowing(art::colors::kPaleGold, 0.6f) : Surface{Rgb(0x3C0C26), 0.5f};
        for (const float side : {1.0f, -1.0f}) {
            // The sign of the turn follows the side, so both horns lean outward.
            core.Add(shapes::Cone(0.07f, 0.22f, horn, 8),
                     {.Position = {side * 0.12f, 0.22f, 0}, .Euler = {0, 0, -side * 28}});
            // Eyes that glare at the archer, who looks along +z at their backs' other side.
            core.Add(shapes::Ellipsoid({0.05f, 0.035f, 0.02f}, art::Glowing(art::colors::kLemon), 8),
                     {.Position = {side * 0.09f, 0.06f, -0.2f}, .Euler = {0, 0, side * 15}});
        }
        return core;
    });
}

}  // namespace game::demon_wing_shoot
