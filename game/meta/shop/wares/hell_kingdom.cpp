/*
 * Assembles the throne, the skull rock and the fortress from blocks, towers, skulls and horns
 * shared with other wares. All three are complete as still meshes; only the throne has a dressing
 * function, and that acts only when epic, seating a crowned figure and adding wings. KingdomWares
 * brings them together. The front is towards -z, so parts meant to be seen are set slightly
 * further that way than the surface behind them.
 */
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

constexpr Surface kVelvet = Matte(Rgb(0xF02C4C));
constexpr Surface kPaleStone = Matte(Rgb(0xB098DC));

MeshData Throne(bool epic)
{
    const Surface frame = GildedIf(epic, kPaleStone);
    // The carpet is 0.28 high on a 0.25 step and reaches z = -1.2, beyond the step's edge at
    // -1.15, so it shows on the top and down the front. The velvet back panel likewise stands in
    // front of its frame, at 0.66 against 0.8.
    MeshData throne = Block({2.7f, 0.25f, 2.3f}, kPaleStone)
                          .Add(Block({0.9f, 0.28f, 1.2f}, kVelvet), {{0, 0, -0.6f}})
                          .Add(Block({1.7f, 0.6f, 1.2f}, frame), {{0, 0.25f, 0.2f}})
                          .Add(Box({1.3f, 0.3f, 1.1f}, 0.13f, kVelvet), {{0, 0.95f, 0.12f}})
                          .Add(RoundTopped({1.8f, 2.9f, 0.3f}, frame), {{0, 0.25f, 0.8f}})
                          .Add(RoundTopped({1.3f, 1.9f, 0.2f}, kVelvet), {{0, 1, 0.66f}})
                          .AddMirrored(Block({0.3f, 1.15f, 1.2f}, frame), {{0.85f, 0.25f, 0.2f}})
                          .AddMirrored(Skull(), {{0.85f, 1.55f, -0.35f}, {15, 0, 0}, Vec3(0.52f)})
                          .AddMirrored(Horn(), {{0.65f, 2.7f, 0.8f}, {}, Vec3(epic ? 1.35f : 0.9f)});
    // The flame starts 0.1 below the top of the backrest, 0.25 + 2.9 = 3.15, so it has no visible
    // gap under it.
    return epic ? throne.Add(Flame(), {{0, 3.05f, 0.8f}, {}, Vec3(1.1f)}) : throne;
}

void DressThrone(Node& model, bool epic)
{
    if (epic) {
        art::Look king = art::ImpLook(3);
        // The look is changed on a local copy, and this has to happen before it is passed on to
        // AddExtra.
        king.Hat = art::Headwear::Crown;
        // The cushion's top is at 0.95 + 0.15 = 1.10, so the figure at 1.05 sinks in slightly and
        // does not hover.
        AddExtra(model, king, art::Move::Laugh, {0, 1.05f, 0}, 0.8f);
        AddWingsAt(model, art::WingStyle::Bat, {0.8f, 1.8f, 0.9f}, 1);
    }
}

MeshData SkullRock(bool epic)
{
    // One surface serves both the skull and the stream below it, so the two change colour
    // together.
    const Surface lava = Glowing(epic ? Rgb(0x58F0FF) : kLavaOrange);
    // The stream's middle point is level with its start, so the lava first runs straight out and
    // then drops, ending in a wider blob close to the ground.
    MeshData rock = Around(7, Ellipsoid({0.62f, 0.45f, 0.5f}, kPaleStone, 6), {{0, 0.15f, 1.15f}})
                        .Add(Skull(surfaces::kBone, lava), {{0, 1.75f, 0.2f}, {22, 0, 0}, Vec3(2.7f)})
                        .Add(Curl({{0, 0.75f, -0.7f}, 0.3f}, {0, 0.75f, -1.4f}, {{0, 0.05f, -1.55f}, 0.32f}, lava));
    if (epic) {
        // The velvet disc closes the open band from inside, and the spikes lean outwards by 10
        // degrees to continue its flare. The crown is built around its own origin and placed on
        // the skull afterwards.
        const MeshData crown = Lathe({{0.66f, 0}, {0.74f, 0.35f}}, kGilt, 12)
                                   .Add(Disc(0.7f, kVelvet, 12), {{0, 0.3f, 0}})
                                   .Add(Around(6, Cone(0.24f, 0.55f, kGilt, 5), {{0, 0.3f, 0.58f}, {10, 0, 0}}))
                                   .Add(Bead(0.17f, surfaces::kRuby), {{0, 0.2f, -0.7f}});
        rock.Add(crown, {{0, 2.8f, 0.4f}, {10, 0, 0}})
            .AddMirrored(Horn(Glossy(kImpRed)), {{1, 2.3f, 0.4f}, {}, Vec3(1.5f)});
    }
    return rock;
}

MeshData Fortress(bool epic)
{
    const Surface wall = Matte(epic ? Rgb(0x8C6CD0) : Rgb(0x9C88C8));
    const Surface roof = Glossy(Rgb(0xF02C4C));
    const Surface fire = Glowing(kLavaYellow);
    // The horns beside the central tower are placed relative to this height: at 3.2 + 0.3 = 3.5
    // when epic.
    const float keep = epic ? 3.2f : 2.3f;
    // Stacked with small overlaps: the cap starts at 1.6 inside the 1.7 wall, and the flame at 1.8
    // just under the cap's top at 1.82.
    const MeshData bastion = Drum(0.48f, 1.7f, 0.04f, wall, 6)
                                 .Add(Drum(0.6f, 0.22f, 0.04f, GildedIf(epic, wall), 6), {{0, 1.6f, 0}})
                                 .Add(Flame(), {{0, 1.8f, 0}, {}, Vec3(epic ? 1.1f : 0.75f)});
    MeshData fortress = Block({2.3f, 1.3f, 1.6f}, wall)
                            .Add(RoundTopped({0.9f, 1.1f, 0.12f}, surfaces::kEmber), {{0, 0, -0.8f}})
                            .Add(Skull(GildedIf(epic, surfaces::kBone)), {{0, 1.45f, -0.8f}, {15, 0, 0}, Vec3(0.66f)})
                            .AddMirrored(bastion, {{1.2f, 0, -0.65f}})
                            .Add(Tower(0.6f, keep, wall, roof, fire), {{0, 0, 0.3f}});
    // The bars stand at z = -0.88, in front of the glowing gateway, whose face is at about -0.86.
    // Spread to 0.24 on either side, they stay within its half width of 0.45.
    for (const float x : {-0.24f, 0.0f, 0.24f}) {
        fortress.Add(Stick({x, 0, -0.88f}, {x, 1, -0.88f}, 0.04f, surfaces::kIron));
    }
    if (epic) {
        fortress.AddMirrored(Tower(0.36f, 2.4f, wall, kGilt, fire), {{1, 0, 0.65f}})
            .AddMirrored(Horn(), {{0.45f, keep + 0.3f, 0.3f}, {}, Vec3(1.15f)});
    }
    return fortress;
}

}  // namespace

WareTier KingdomWares()
{
    // Both null entries are wares whose epic extras are already part of the mesh.
    return {{{"Throne", Throne, DressThrone, {3.7f, 4.4f}},
             {"Skull Rock", SkullRock, nullptr, {3.1f, 4}},
             {"Fortress", Fortress, nullptr, {3.8f, 4.8f}}}};
}

}  // namespace game::shop
