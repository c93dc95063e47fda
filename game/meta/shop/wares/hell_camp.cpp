/*
 * Shapes a campfire, a pumpkin and a cauldron, which CampWares lists with their dressing
 * functions. The epic variants are not just recoloured: they return early or branch to add
 * different parts, such as a hat or tentacles. Dressing differs too, since the campfire gets
 * either a fire effect or a dancer, the pumpkin gets wings only when epic, and the cauldron
 * bubbles in both variants.
 */
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

constexpr Surface kBrew = Glowing(Rgb(0x7CF03C), 0.8f);

MeshData Campfire(bool epic)
{
    const MeshData stone = Ellipsoid({0.34f, 0.24f, 0.27f}, GildedIf(epic, Matte(Rgb(0xC0B0DC))), 7);
    // The piece on the end is tilted 25 degrees to follow the stick, which moves 0.8 sideways over
    // a rise of 1.7; atan(0.8 / 1.7) is about 25.
    const MeshData skewer = Stick({1.6f, 0, -0.5f}, {0.8f, 1.7f, -0.5f}, 0.04f, surfaces::kWood)
                                .Add(Drum(0.19f, 0.34f, 0.07f, Matte(kWhite), 8), {{0.9f, 1.5f, -0.5f}, {0, 0, 25}});
    MeshData fire = Around(10, stone, {{0, 0.15f, 1.2f}})
                        .Add(Disc(1.1f, surfaces::kEmber, 10), {{0, 0.04f, 0}})
                        .Add(Around(5, Stick({0, 0.18f, 0.95f}, {0, 0.6f, 0.15f}, 0.19f, surfaces::kWood)));
    if (!epic) {
        return fire.Add(Flame(), {{0, 0.45f, 0}, {}, Vec3(1.9f)}).Add(skewer);
    }
    return fire.Add(Flame(Rgb(0xB84CFF), Rgb(0x8CF0FF)), {{0, 0.45f, 0.1f}, {}, {2.5f, 3.3f, 2.2f}})
        .AddMirrored(skewer, {{0.1f, 0, 0.5f}, {}, Vec3(1.2f)});
}

void DressCampfire(Node& model, bool epic)
{
    // The fire effect belongs to the normal variant alone; the epic one relies on its larger,
    // recoloured flame mesh and gets a dancing figure instead.
    if (epic) {
        AddExtra(model, art::ImpLook(1), art::Move::Dance, {-1.15f, 0.1f, -1.2f}, 0.65f);
    } else {
        AddFire(model, {0, 0.9f, 0.2f}, 1.3f);
    }
}

/// 2.5 across and 1.9 high.
MeshData Gourd(const Surface& rind)
{
    const Surface light = Glowing(kLavaYellow);
    // The points go once around the mouth without crossing: the first five follow the lower lip
    // from left to right, the rest return along the upper one. The two dips to -0.04 form the
    // teeth.
    const std::vector<Vec2> grin{{-0.7f, 0.2f},  {-0.42f, -0.14f}, {0, -0.26f}, {0.42f, -0.14f},  {0.7f, 0.2f},
                                 {0.36f, 0.08f}, {0.22f, -0.04f},  {0, 0.08f},  {-0.22f, -0.04f}, {-0.36f, 0.08f}};
    // Eight overlapping lobes make the ribs. Each reaches 0.55 + 0.7 = 1.25 from the axis, which
    // gives the stated width of 2.5.
    return Around(8, Ellipsoid({0.56f, 0.9f, 0.7f}, rind, 10), {{0, 0.9f, 0.55f}})
        .AddMirrored(Gable({0.5f, 0.42f, 0.3f}, light), {{0.42f, 1.2f, -1}, {28, -16, 0}})
        .Add(Prism(grin, 0.4f, 0.02f, light), {{0, 0.84f, -1.1f}, {6, 0, 0}})
        .Add(Curl({{0, 1.5f, 0}, 0.2f}, {0, 2.1f, 0}, {{0.3f, 2.2f, 0}, 0.1f}, Matte(kLeaf)));
}

MeshData Pumpkin(bool epic)
{
    MeshData pumpkin = Gourd(Glossy(Rgb(0xF87010)));
    if (!epic) {
        return pumpkin;
    }
    const Surface felt = Matte(Rgb(0xA048E8));
    const MeshData hat = Drum(1.25f, 0.1f, 0.04f, felt, 16)
                             .Add(Curl({{0, 0.3f, 0}, 0.66f}, {0, 1.6f, 0}, {{0.7f, 1.7f, 0}, 0.05f}, felt))
                             .Add(Ring(0.66f, 0.13f, kGilt, 14, 6), {{0, 0.24f, 0}})
                             .Add(Star(0.26f), {{0.82f, 1.55f, 0}});
    // Only the gourd is enlarged. Its lobes then end at 1.8 * 1.18, about 2.12, so the brim at 2.1
    // sits right on top. A new scale needs a new hat height.
    return MeshData().Add(pumpkin, {.Scale = Vec3(1.18f)}).Add(hat, {{0, 2.1f, 0.2f}, {16, 0, -6}});
}

void DressPumpkin(Node& model, bool epic)
{
    if (epic) {
        AddWingsAt(model, art::WingStyle::Bat, {1.05f, 1.3f, 0.2f}, 0.95f);
    }
}

MeshData Cauldron(bool epic)
{
    const Surface metal = GildedIf(epic, Glossy(Rgb(0x3C5C98)));
    // The profile starts on the axis, so the bottom is closed, while the top is left open and
    // covered by the disc of brew.
    const std::vector<Vec2> belly{{0, 0.35f}, {0.8f, 0.45f}, {1.25f, 0.9f}, {1.3f, 1.3f}, {1.02f, 1.8f}};
    // The half turn makes the flames' -z side point outwards from the pot. The last curl starts
    // inside the rim and ends outside the belly, so the brew appears to spill over.
    MeshData pot =
        Lathe(belly, metal, 16)
            .Add(Ring(1.08f, 0.15f, metal, 18, 6), {{0, 1.82f, 0}})
            .Add(Disc(1.05f, kBrew, 16), {{0, 1.84f, 0}})
            .Add(Around(7, Flame(), {{0, 0, 1.05f}, {0, 180, 0}, Vec3(0.8f)}))
            .Add(Curl({{-0.5f, 1.92f, -0.8f}, 0.17f}, {-0.6f, 2, -1.25f}, {{-0.6f, 1.35f, -1.2f}, 0.11f}, kBrew));
    if (!epic) {
        return pot.Add(Stick({0.3f, 1.7f, 0.2f}, {0.95f, 2.9f, 0.5f}, 0.09f, surfaces::kWood));
    }
    const Surface flesh = Glossy(Rgb(0xE858D8));
    // The middle tentacle ends at 3.2, inside the white ball around 3.45, so the eye seems to grow
    // from it. The pupil is pushed towards -z until it stands out of the ball.
    return pot.Add(Skull(), {{0.15f, 1.2f, -1.25f}, {15, 0, 0}, Vec3(0.75f)})
        .AddMirrored(Curl({{0.5f, 1.7f, 0.1f}, 0.27f}, {0.6f, 3.5f, 0.1f}, {{1.6f, 2.9f, 0}, 0.07f}, flesh))
        .Add(Curl({{0, 1.7f, 0.4f}, 0.3f}, {-0.1f, 2.6f, 0.4f}, {{0, 3.2f, 0.3f}, 0.18f}, flesh))
        .Add(Sphere(0.46f, Glossy(kWhite), 12), {{0, 3.45f, 0.2f}})
        .Add(Bead(0.22f, Glossy(kInk)), {{0, 3.6f, -0.08f}});
}

// Takes the unused flag only to match the builders that AddPart is given.
MeshData Bubbles(bool /*epic*/)
{
    const Surface froth = Glowing(Rgb(0xC4FF7C), 0.6f);
    return Bead(0.28f, froth)
        .Add(Bead(0.18f, froth), {{0.6f, 0.05f, -0.2f}})
        .Add(Bead(0.14f, froth), {{-0.2f, 0.6f, 0}});
}

void DressCauldron(Node& model, bool epic)
{
    // Starts at the surface of the brew, 1.84, so the largest bubble is half sunk in it.
    Bob(AddPart(model, "Bubbles", Bubbles, epic, {{-0.3f, 1.85f, -0.2f}}), 0.3f);
}

}  // namespace

WareTier CampWares()
{
    return {{{"Campfire", Campfire, DressCampfire, {2.4f, 3.8f}},
             {"Pumpkin", Pumpkin, DressPumpkin, {2.3f, 4}},
             {"Cauldron", Cauldron, DressCauldron, {2.9f, 4}}}};
}

}  // namespace game::shop
