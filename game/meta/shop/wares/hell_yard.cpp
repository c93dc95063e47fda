/*
 * Models one tier of three wares, each in a plain and an epic form. A shape function returns
 * everything rigid as one mesh, and its dress function then hangs nodes on the model for whatever
 * moves or is a figure. YardWares ties these pairs together in a table, which is why they keep the
 * signatures that Ware demands. Sizes and places are tuned by hand against one another, so moving
 * one piece often means moving its neighbours.
 */
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

constexpr Surface kHeadstone = Matte(Rgb(0xC4C8EC));
constexpr Surface kSteel{Rgb(0x8CA4D8), 0.8f};

MeshData Graveyard(bool epic)
{
    const MeshData small = RoundTopped({0.75f, 1.1f, 0.24f}, kHeadstone)
                               .Add(Block({0.42f, 0.08f, 0.06f}, surfaces::kIron), {{0, 0.68f, -0.12f}})
                               .Add(Block({0.42f, 0.08f, 0.06f}, surfaces::kIron), {{0, 0.48f, -0.12f}});
    MeshData yard = Ellipsoid({1.6f, 0.22f, 1.45f}, Matte(Rgb(0x48B888)), 14)
                        .AddMirrored(small, {{1.05f, 0, -0.65f}, {0, -12, -9}})
                        .Add(Stick({-0.25f, 0.28f, -1}, {0.3f, 0.28f, -0.8f}, 0.07f, surfaces::kBone));
    if (!epic) {
        return yard.Add(RoundTopped({1.35f, 2.1f, 0.36f}, kHeadstone), {{0, 0, 0.4f}})
            .Add(Skull(), {{0, 1.4f, 0.22f}, {10, 0, 0}, {0.8f, 0.8f, 0.4f}});
    }
    // The gable is 1.8 wide and 0.9 high, so its slopes fall at 45 degrees and the gilt slabs are
    // turned to match. At x = 0.55 the slope lies at 1.9 + 0.9 - 0.55 = 2.25, and a slab based at
    // 2.22 is sunk just into it.
    return yard.Add(Block({1.7f, 1.9f, 1.2f}, kHeadstone), {{0, 0, 0.5f}})
        .Add(Gable({1.8f, 0.9f, 1.2f}, kHeadstone), {{0, 1.9f, 0.5f}})
        .AddMirrored(Block({1.6f, 0.16f, 1.45f}, kGilt), {{0.55f, 2.22f, 0.5f}, {0, 0, -45}})
        .Add(RoundTopped({0.85f, 1.45f, 0.1f}, Glowing(Rgb(0x7CF8A0))), {{0, 0.1f, -0.1f}})
        .Add(Skull(), {{0, 2.1f, -0.2f}, {20, 0, 0}, Vec3(0.6f)});
}

// The flag is unused, but AddPart takes a pointer to a function with this signature.
MeshData Ghosts(bool /*epic*/)
{
    const Surface sheet = Glowing(kWhite, 0.55f);
    const MeshData ghost = Sphere(0.42f, sheet, 10)
                               .Add(Curl({{0, -0.1f, 0}, 0.39f}, {0, -0.8f, 0}, {{-0.5f, -0.85f, 0}, 0.05f}, sheet))
                               .AddMirrored(Bead(0.085f, Matte(kInk)), {{0.15f, 0.2f, -0.3f}})
                               .Add(Bead(0.09f, Matte(kInk)), {{0, 0.02f, -0.36f}});
    // The negative x scale mirrors the second ghost, so its tail bends to the other side.
    return MeshData().Add(ghost, {{1.35f, 3.1f, 0}}).Add(ghost, {{-1.4f, 2.6f, -0.2f}, {}, {-0.85f, 0.85f, 0.85f}});
}

void DressGraveyard(Node& model, bool epic)
{
    if (epic) {
        // Both ghosts share one mesh on a node of their own, so they rise and sink together while
        // the grave stays still.
        Bob(AddPart(model, "Ghosts", Ghosts, epic), 0.35f);
    }
}

MeshData Anvil(bool epic)
{
    // The points run from the lower left along the base and back over the top, in the same order
    // as in Block.
    const std::vector<Vec2> outline{{-0.85f, 0},    {0.85f, 0},     {0.8f, 0.22f},   {0.38f, 0.42f},
                                    {0.45f, 0.7f},  {1.15f, 0.9f},  {1.15f, 1.25f},  {-1.65f, 1.25f},
                                    {-1.1f, 0.85f}, {-0.45f, 0.7f}, {-0.38f, 0.42f}, {-0.8f, 0.22f}};
    const Surface metal = GildedIf(epic, kSteel);
    // The metal stands on a drum 0.6 high, so its face is at 0.6 + 1.25 = 1.85. The ember lies at
    // exactly that height, and the epic blade starts slightly lower, at 1.8, to be rooted in the
    // metal.
    MeshData anvil =
        Drum(1.1f, 0.6f, 0.08f, surfaces::kWood, 12).Add(Prism(outline, 0.8f, 0.07f, metal), {{0.1f, 0.6f, 0}});
    if (!epic) {
        return anvil.Add(Block({0.9f, 0.16f, 0.3f}, surfaces::kEmber), {{-0.2f, 1.85f, 0}});
    }
    const std::vector<Vec2> blade{{-0.2f, 0}, {0.2f, 0}, {0.28f, 1.5f}, {-0.28f, 1.5f}};
    return anvil.Add(Prism(blade, 0.14f, 0.05f, Glowing(Rgb(0x9CF0FF), 0.7f)), {{-0.3f, 1.8f, 0}})
        .Add(Stick({-0.9f, 3.35f, 0}, {0.3f, 3.35f, 0}, 0.12f, kGilt))
        .Add(Stick({-0.3f, 3.35f, 0}, {-0.3f, 4, 0}, 0.1f, Glossy(kImpRed)))
        .Add(Bead(0.2f, surfaces::kRuby), {{-0.3f, 4.1f, 0}})
        .Add(Flame(), {{-0.3f, 1.8f, 0.4f}, {}, {1.7f, 1.7f, 0.7f}});
}

MeshData Hammer(bool epic)
{
    // The free end of the handle is at the origin, so turning the node swings the head about the
    // grip.
    return Stick({}, {-1.15f, 0, 0}, 0.09f, surfaces::kWood)
        .Add(Block({0.5f, 0.8f, 0.5f}, GildedIf(epic, Glossy(kImpRed))), {{-1.15f, -0.4f, 0}});
}

void DressAnvil(Node& model, bool epic)
{
    // The epic hammer is held 0.6 further right to leave room for the sword: its head rests near x
    // = 1.8 - 1.15 * cos 30 = 0.8, and the blade ends at about 0.
    Node& hammer = AddPart(model, "Hammer", Hammer, epic, {{epic ? 1.8f : 1.2f, 2.35f, 0}, {0, 0, -30}});
    // The handle points to -x, so a negative turn about z lifts the head and a positive one drops
    // it. It rises for 0.9 s and falls in 0.15 s. The last key repeats the first at the clip's
    // full length, so the loop has no jump.
    const Keys<Vec3> blow{{0, {}}, {0.9f, {0, 0, -30}}, {1.05f, {0, 0, 30}, Ease::InQuad}, {1.5f, {}}};
    hammer.Add<Animator>().AddState("Strike", Clip(1.5f).Loop().Turn(hammer, blow));
}

MeshData Duck()
{
    const Surface rubber = Glossy(kLemon);
    return Ellipsoid({0.5f, 0.34f, 0.38f}, rubber, 10)
        .Add(Sphere(0.29f, rubber, 10), {{-0.22f, 0.48f, -0.05f}})
        .Add(Ellipsoid({0.2f, 0.07f, 0.14f}, Glossy(kImpRed), 8), {{-0.5f, 0.44f, -0.12f}})
        .Add(Bead(0.055f, Matte(kInk)), {{-0.27f, 0.6f, -0.29f}})
        .Add(Cone(0.16f, 0.36f, rubber, 6), {{0.36f, 0.1f, 0}, {0, 0, -45}});
}

MeshData HotTub(bool epic)
{
    const Surface hoop = GildedIf(epic, kSteel);
    // Fourteen staves at radius 1.3 have 2 * pi * 1.3 / 14 = 0.58 each, so a width of 0.6 closes
    // the gaps between them.
    MeshData tub = Around(14, Block({0.6f, 1.05f, 0.2f}, epic ? Glossy(kViolet) : surfaces::kWood), {{0, 0, 1.3f}})
                       .Add(Ring(1.42f, 0.07f, hoop, 18, 5), {{0, 0.28f, 0}})
                       .Add(Ring(1.34f, 0.14f, hoop, 18, 6), {{0, 1.05f, 0}})
                       .Add(Disc(1.3f, Glowing(Rgb(0xFF7418)), 14), {{0, 0.95f, 0}})
                       .Add(Around(5, Bead(0.16f, Glowing(kLavaYellow)), {{0.3f, 0.95f, 0.85f}}));
    if (!epic) {
        return tub.Add(Duck(), {{0, 1.15f, 0}, {}, Vec3(1.4f)});
    }
    // Runs from the crown at t = 0, height 0.65, to the rim at 75 degrees, height 0.17 and radius
    // 1.22. The added 0.01 keeps the radius above zero at the crown.
    const auto shade = [](float t) { return Vec2(1.25f * SinDegrees(t * 75) + 0.01f, 0.65f * CosDegrees(t * 75)); };
    const MeshData parasol =
        Stick({}, {0, 3.2f, 0}, 0.06f, kGilt).Add(Striped(10, {kMint, kWhite}, shade), {{0, 2.5f, 0}});
    return tub.Add(Duck(), {{0.6f, 1.1f, -0.5f}, {}, Vec3(0.85f)}).Add(parasol, {{0.9f, 0.7f, 0.8f}, {4, 0, 8}});
}

void DressHotTub(Node& model, bool epic)
{
    if (epic) {
        art::Look bather = art::ImpLook(2);
        bather.Glasses = art::Eyewear::Shades;
        AddExtra(model, bather, art::Move::Laugh, {-0.4f, 0.55f, -0.1f}, 0.95f);
    }
}

}  // namespace

WareTier YardWares()
{
    // Each name also becomes part of a mesh name in AddPart, so it must differ from the other
    // parts' names.
    return {{{"Graveyard", Graveyard, DressGraveyard, {2.3f, 3.7f}},
             {"Anvil", Anvil, DressAnvil, {3.3f, 4.3f}},
             {"Hot Tub", HotTub, DressHotTub, {2.3f, 4.1f}}}};
}

}  // namespace game::shop
