/*
 * Creates a drum kit, a hot rod and a volcano for RiotWares. Reusable pieces are modelled around
 * their own origin in a convenient pose and then turned into place: Tom and the speaker cones lie
 * flat until rotated, and Car faces -z until HotRod turns it. The dressing functions add what is
 * not plain mesh, a drummer for the epic kit and fire for the volcano in both variants, and their
 * positions depend on heights set in the mesh functions.
 */
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

constexpr Surface kRubber = Matte(Rgb(0x30204C));

// Stands upright with the skin on top, 0.02 above the shell so that the two surfaces do not
// coincide.
MeshData Tom(float radius, float depth, bool epic)
{
    const Surface hoop = GildedIf(epic, surfaces::kSilver);
    return Drum(radius, depth, 0.02f, Glossy(epic ? kViolet : Rgb(0xFF3850)), 12)
        .Add(Disc(radius, Matte(Rgb(0xFFF4E0)), 12), {{0, depth + 0.02f, 0}})
        .Add(Ring(radius, 0.06f, hoop, 14, 5), {{0, depth, 0}});
}

MeshData Speaker()
{
    const MeshData cone =
        Ring(0.26f, 0.06f, kGilt, 10, 5).Add(Ellipsoid({0.24f, 0.08f, 0.24f}, Glowing(kAqua, 0.6f), 8));
    // The cabinet's front face is at z = -0.35, so cones centred on -0.36 stay visible.
    return Block({0.85f, 2.5f, 0.7f}, kRubber)
        .Add(cone, {{0, 2.1f, -0.36f}, kToViewer})
        .Add(cone, {{0, 1.4f, -0.36f}, kToViewer})
        .Add(Flame(), {{0, 2.5f, 0}, {}, Vec3(1.1f)});
}

MeshData Drums(bool epic)
{
    const MeshData cymbal = Stick({}, {0, 1.9f, 0}, 0.04f, surfaces::kSilver)
                                .Add(Cone(0.52f, 0.14f, kGilt, 12), {{0, 1.85f, 0}, {-10, 0, 12}});
    // Turned to the viewer, the big drum's skin ends up at -0.3 - 0.75 = -1.05, which is where the
    // star goes. Its centre at 0.76 keeps the 0.75 radius just off the ground.
    MeshData kit = MeshData()
                       .Add(Tom(0.75f, 0.75f, epic), {{0, 0.76f, -0.3f}, kToViewer})
                       .Add(Star(0.45f, GildedIf(epic, Glossy(kImpRed))), {{0, 0.76f, -1.05f}, {}, {1, 1, 0.5f}})
                       .AddMirrored(Tom(0.36f, 0.38f, epic), {{0.44f, 1.48f, -0.5f}, {-10, 0, -10}})
                       .AddMirrored(Tom(0.44f, 0.8f, epic), {{1.22f, 0.05f, -0.6f}});
    // The gilt drum is the stool for the figure from DressDrums, who is placed at its height of
    // 1.3; the two values must match.
    return epic ? kit.AddMirrored(Speaker(), {{1.3f, 0, 0.7f}}).Add(Drum(0.5f, 1.3f, 0.05f, kGilt, 10), {{0, 0, 0.6f}})
                : kit.AddMirrored(cymbal, {{1.2f, 0.2f, 0.2f}});
}

void DressDrums(Node& model, bool epic)
{
    if (epic) {
        AddExtra(model, art::ImpLook(1), art::Move::Cheer, {0, 1.3f, 0.5f}, 0.9f);
    }
}

/// Drives towards -z.
MeshData Car(bool epic)
{
    const float tyre = epic ? 0.68f : 0.42f;
    const Surface paint = Glossy(epic ? kMint : Rgb(0xFF3048));
    const Surface chrome = GildedIf(epic, surfaces::kSilver);
    // The side windows are one block slightly wider than the cabin, 1.24 against 1.2, so a thin
    // strip of glass shows on both sides. The windscreen juts out of the cabin's front in the same
    // way.
    MeshData body = Box({1.3f, 0.62f, 2.7f}, 0.2f, paint)
                        .Add(Box({1.2f, 0.7f, 1.1f}, 0.2f, paint), {{0, 0.55f, 0.55f}})
                        .Add(Block({1.24f, 0.36f, 0.7f}, Glowing(kAqua, 0.5f)), {{0, 0.4f, 0.55f}})
                        .Add(Block({0.9f, 0.36f, 0.1f}, Glowing(kAqua, 0.5f)), {{0, 0.4f, 0.02f}})
                        .Add(Block({0.6f, 0.3f, 0.7f}, chrome), {{0, 0.28f, -0.65f}})
                        .Add(Block({0.6f, 0.46f, 0.1f}, chrome), {{0, -0.24f, -1.36f}})
                        .AddMirrored(Bead(0.18f, Glowing(kLavaYellow)), {{0.5f, 0.1f, -1.3f}})
                        .AddMirrored(Stick({0.5f, 0, 1.3f}, {0.55f, 0.95f, 1.45f}, 0.11f, chrome));
    if (epic) {
        body.AddMirrored(Horn(), {{0.3f, 0.35f, -1.05f}, {}, Vec3(0.8f)})
            .AddMirrored(Flame(), {{0.55f, 1, 1.45f}, {15, 0, 0}, Vec3(1.1f)});
    }
    // The hub is a little deeper than the tyre, 0.86 against 0.8 of the radius, so its end shows
    // on the outer side.
    const MeshData wheel =
        Drum(tyre, tyre * 0.8f, tyre * 0.25f, kRubber, 12).Add(Drum(tyre * 0.52f, tyre * 0.86f, 0.04f, chrome, 10));
    // The wheels are centred at their own radius above the ground, so they touch it whatever the
    // tyre size. Rolling them by -90 degrees points their axis outwards. The body's height is set
    // separately and must be chosen to suit the tyres.
    return MeshData()
        .Add(body, {{0, epic ? 1.4f : 0.68f, 0}})
        .AddMirrored(wheel, {{0.58f, tyre, -0.85f}, {0, 0, -90}})
        .AddMirrored(wheel, {{0.58f, tyre, 0.85f}, {0, 0, -90}});
}

MeshData HotRod(bool epic)
{
    return MeshData().Add(Car(epic), {.Euler = {0, 52, 0}, .Scale = Vec3(1.1f)});
}

MeshData Volcano(bool epic)
{
    const float height = epic ? 2.7f : 2.1f;
    const Surface lava = Glowing(epic ? kGold : Rgb(0xFF7A1C));
    // Heights are fractions of the total, so the normal and epic cones share one outline.
    const std::vector<Vec2> slope{{1.7f, 0}, {1.15f, height * 0.35f}, {0.78f, height * 0.72f}, {0.66f, height}};
    MeshData volcano = Lathe(slope, Matte(Rgb(0xA85C64)), 10)
                           .Add(Ring(0.6f, 0.17f, lava, 12, 6), {{0, height, 0}})
                           .Add(Disc(0.6f, Glowing(kLavaYellow), 10), {{0, height + 0.05f, 0}});
    // The pairs are not points: x is the direction in degrees and y the distance at which the flow
    // ends.
    for (const Vec2& flow : {Vec2(-62, 1.2f), Vec2(-12, 1.62f), Vec2(35, 1.05f), Vec2(85, 1.5f)}) {
        // Longer flows end lower on the slope. With a height of 2.1, a reach of 1.05 stops at
        // about 0.97 and a reach of 1.62 at about 0.11. Reaches are meant to lie between 1 and
        // 1.65.
        const float foot = height * Lerp(0.5f, 0.03f, InverseLerp(1, 1.65f, flow.y));
        // The middle point sits below the average of the two ends, 0.46 of their sum where 0.5
        // would be halfway, which bends the flow inwards to follow the hollow slope.
        volcano.Add(Curl({OnCircle(flow.x, 0.64f, height), 0.16f}, OnCircle(flow.x, 0.78f, (height + foot) * 0.46f),
                         {OnCircle(flow.x, flow.y, foot), 0.18f}, lava));
    }
    if (epic) {
        const MeshData crystal =
            Cone(0.26f, 1, surfaces::kRuby, 5).Add(Cone(0.2f, 0.65f, surfaces::kRuby, 5), {.Euler = {0, 0, -35}});
        volcano.Add(Flame(), {{0, height - 0.1f, 0}, {}, Vec3(1.8f)})
            .Add(Around(5, crystal, {{0, 0, 1.55f}, {20, 0, 0}}))
            .AddMirrored(Bead(0.22f, surfaces::kEmber), {{1.15f, 3.7f, 0}})
            .AddMirrored(Bead(0.15f, Glowing(kLavaYellow)), {{1.55f, 3, 0}});
    }
    return volcano;
}

void DressVolcano(Node& model, bool epic)
{
    // The normal fire sits at the crater's height of 2.1, the epic one 0.4 above its crater at
    // 2.7. These values repeat the heights in Volcano and must be kept in step with them.
    AddFire(model, {0, epic ? 3.1f : 2.1f, 0.1f}, epic ? 1.4f : 0.9f);
}

}  // namespace

WareTier RiotWares()
{
    return {{{"Drum Kit", Drums, DressDrums, {2.4f, 3.7f}},
             {"Hot Rod", HotRod, nullptr, {2, 3.7f}},
             {"Volcano", Volcano, DressVolcano, {2.8f, 4.5f}}}};
}

}  // namespace game::shop
