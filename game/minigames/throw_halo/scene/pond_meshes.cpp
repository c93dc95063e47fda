/*
 * Builds the geometry of the pond's plants, its fountain and its rainbow out of parametric shapes.
 * Each public function at the end hands one builder and a name to Mesh::Named. The builders share
 * only constants: each one gathers its pieces in a MeshData, with their paint already on them, and
 * leaves size and place in the scene to the caller's pose.
 */
#include "game/minigames/throw_halo/scene/pond_meshes.h"

#include "engine/core/random.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::throw_halo {

using namespace engine;

namespace {

constexpr Color kDeepLeaf = Rgb(0x2FAE62);
constexpr Color kPaleLeaf = Rgb(0xA4E85C);

MeshData BuildLilyPad()
{
    constexpr int kVeins = 10;
    // The gap is centred on +z, where the angle is 0: the leaf runs from 13 to 347 degrees.
    constexpr float kNotchDegrees = 26;
    const auto around = [](float t) {
        const float degrees = Lerp(kNotchDegrees / 2, 360 - kNotchDegrees / 2, t);
        return Vec3(SinDegrees(degrees), 0, CosDegrees(degrees));
    };
    // A sheet bent into a disc: uv.x goes round the leaf and uv.y outwards, so the whole edge at
    // uv.y = 0 falls together in the centre.
    MeshData pad = shapes::Sheet(kVeins * 3, 2, [&](Vec2 uv) {
        // Every third column of vertices is a vein. It darkens towards the rim only half as much
        // as the leaf between, so it shows as a pale line.
        const bool isVein = RoundToInt(uv.x * kVeins * 3) % 3 == 0;
        return Vertex{.Position = around(uv.x) * uv.y,
                      .Paint = art::Matte(Lerp(kPaleLeaf, kDeepLeaf, uv.y * (isVein ? 0.45f : 0.9f)))};
    });
    const auto rim = [&](float t) { return shapes::TubePoint{around(t), 0.055f}; };
    return pad.Add(shapes::Tube(rim, art::Glossy(art::colors::kLeaf), 22, 5));
}

MeshData BuildLotus()
{
    struct Whorl {
        int Petals = 0;
        float Length = 0;
        float Lift = 0;
    };
    // The petal stands upright with a length of 1, so that y serves as the share for the colour,
    // white at the foot and pink at the tip, and a whorl's Length can scale it directly.
    MeshData petal = shapes::Lathe({{0, 0}, {0.2f, 0.25f}, {0.27f, 0.55f}, {0.17f, 0.82f}, {0, 1}}, {}, 6);
    petal.Edit(
        [](Vertex& vertex) { vertex.Paint = art::Glowing(Lerp(kWhite, Rgb(0xFF62A8), vertex.Position.y), 0.35f); });
    MeshData lotus;
    lotus.Add(shapes::Ellipsoid({0.22f, 0.16f, 0.22f}, art::Glowing(art::colors::kLemon, 0.5f), 7), {kUp * 0.3f});
    for (const Whorl& whorl : {Whorl{7, 1.05f, 22}, Whorl{5, 0.85f, 52}}) {
        for (int i = 0; i < whorl.Petals; ++i) {
            const float turn = 360.0f * static_cast<float>(i) / static_cast<float>(whorl.Petals);
            // Lift is the angle above the water, so an upright petal is tipped by the rest of the
            // 90 degrees. The outer whorl, tipped by 68, reaches 1.05 * cos 22, about 0.97, which
            // gives the blossom its radius.
            lotus.Add(petal, {.Euler = {90 - whorl.Lift, turn, 0}, .Scale = Vec3(1, 1, 0.4f) * whorl.Length});
        }
    }
    return lotus;
}

MeshData BuildReeds()
{
    constexpr int kBlades = 7;
    // The fixed seed gives the same tuft on every build. Another order or number of draws below
    // changes all the blades after it.
    RandomGenerator random(6);
    MeshData reeds;
    for (int i = 0; i < kBlades; ++i) {
        const float side = Lerp(-1.0f, 1.0f, static_cast<float>(i) / (kBlades - 1));
        // Blades 1, 3 and 5 are rushes: taller, thinner, more upright and with a golden head.
        const bool isRush = i % 2 == 1;
        const Vec3 foot{side * 0.25f, 0, random.Range(-0.2f, 0.2f)};
        const float height = random.Range(0.85f, 1.15f) * (isRush ? 1.7f : 1.15f);
        const Vec3 tip = foot + Vec3(side * (isRush ? 0.4f : 0.6f), height, 0);
        const Vec3 knee = foot + kUp * height * 0.6f;
        const float width = isRush ? 0.03f : 0.1f;
        reeds.Add(shapes::Tube(shapes::Bend({foot, width}, {knee, width}, {tip, 0.015f}),
                               art::Matte(Lerp(kDeepLeaf, kPaleLeaf, random.Value())), 5, 5));
        if (isRush) {
            reeds.Add(shapes::Rod({Lerp(tip, knee, 0.55f), 0.095f}, {tip, 0.085f}, art::surfaces::kBrightGold, 7));
        }
    }
    return reeds;
}

// The top is the height of the rim and the water; the bowl hangs 0.45 of its radius below it. With
// 0.8 and 0.6 it spans from 0.24 to 0.6.
MeshData BuildBowl(float radius, float top)
{
    constexpr int kSides = 20;
    const float depth = radius * 0.45f;
    MeshData bowl = shapes::Lathe({{0.12f, top - depth}, {radius * 0.75f, top - depth * 0.65f}, {radius, top}},
                                  art::surfaces::kMarble, kSides);
    bowl.Add(shapes::Disc(radius, art::Glowing(art::colors::kAqua, 0.6f), kSides), {kUp * top});
    return bowl.Add(shapes::Ring(radius, 0.065f, art::surfaces::kGold, kSides, 6), {kUp * top});
}

MeshData BuildFountain()
{
    MeshData fountain =
        shapes::Lathe({{0.45f, 0}, {0.2f, 0.25f}, {0.22f, 0.7f}, {0.11f, 0.95f}, {0.1f, kFountainHeight}},
                      art::surfaces::kMarble, 12);
    fountain.Add(BuildBowl(0.8f, 0.6f)).Add(BuildBowl(0.48f, 1.25f));
    return fountain.Add(shapes::Sphere(0.15f, art::surfaces::kGold, 10), {kUp * kFountainHeight});
}

MeshData BuildRainbow()
{
    using namespace art::colors;
    // The step from one band to the next. A tube's radius of 0.68 steps makes it 1.36 steps thick,
    // so neighbouring bands overlap and leave no gaps.
    constexpr float kBand = 0.052f;
    MeshData rainbow;
    float radius = 1;
    for (const Color color : {kCoral, kOrange, kLemon, kMint, kAqua, kLilac}) {
        const auto arch = [radius](float t) {
            return shapes::TubePoint{Vec3(CosDegrees(180 * t), SinDegrees(180 * t), 0) * radius, kBand * 0.68f};
        };
        rainbow.Add(shapes::Tube(arch, art::Glowing(color, 0.7f), 32, 6));
        radius -= kBand;
    }
    return rainbow;
}

}  // namespace

Mesh LilyPadMesh()
{
    return Mesh::Named("pond lily pad", BuildLilyPad);
}

Mesh LotusMesh()
{
    return Mesh::Named("pond lotus", BuildLotus);
}

Mesh ReedsMesh()
{
    return Mesh::Named("pond reeds", BuildReeds);
}

Mesh FountainMesh()
{
    return Mesh::Named("pond fountain", BuildFountain);
}

Mesh RainbowMesh()
{
    return Mesh::Named("pond rainbow", BuildRainbow);
}

}  // namespace game::throw_halo
