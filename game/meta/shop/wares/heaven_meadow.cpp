/*
 * Makes the harp, the rainbow and the windmill, largely from curves and loops that are sampled
 * with a parameter running from 0 to 1. MeadowWares ties each still mesh to its dressing function,
 * if it has one. The windmill's sails and the harp's floating notes are separate nodes because
 * they move, while the rainbow is one fixed mesh. Several loops take their colours from kRainbow
 * by index, so the length of that palette limits or sets their counts.
 */
#include "game/art/props/treasure.h"
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

MeshData Harp(bool epic)
{
    constexpr int kStrings = 6;
    const Surface frame = GildedIf(epic, Glossy(Rgb(0xE08C44)));
    const Vec3 foot(-0.55f, 0.35f, 0);
    const Vec3 shoulder(1.15f, 2.35f, 0);
    // At t = 1 the neck reaches (1.15, 2.35), which is exactly the shoulder, so the two must be
    // changed together. The sine adds the S-bend: a rise in the first half and a dip in the
    // second.
    const auto neck = [](float t) {
        return TubePoint{{Lerp(-0.85f, 1.15f, t), 3.05f - 0.7f * t + 0.24f * SinDegrees(t * 360), 0}, 0.17f};
    };
    MeshData harp = Drum(0.85f, 0.3f, 0.08f, GildedIf(epic, surfaces::kMarble), 16);
    harp.Add(Rod({{-0.75f, 0.3f, 0}, 0.19f}, {{-0.88f, 3.1f, 0}, 0.14f}, frame))
        .Add(Sphere(0.28f, frame, 10), {{-0.88f, 3.25f, 0}})
        .Add(Rod({foot, 0.32f}, {shoulder, 0.17f}, frame))
        .Add(Tube(neck, frame, 12, 7));
    // The loop index also picks a colour through at(), so kStrings must not exceed the number of
    // rainbow colours.
    for (int i = 0; i < kStrings; ++i) {
        const Vec3 top = neck(0.18f + 0.125f * static_cast<float>(i)).Position;
        // Finds the point of the lower beam with the same x as the top, which keeps the strings
        // vertical. The first string has x = -0.49, a fraction of 0.035 along the beam, so its
        // lower end is at y = 0.42.
        const Vec3 bottom = Lerp(foot, shoulder, InverseLerp(foot.x, shoulder.x, top.x));
        harp.Add(Stick(top, bottom, 0.04f, Glowing(epic ? kRainbow.at(i) : kWhite, 0.6f)));
    }
    if (epic) {
        harp.Add(Star(0.42f), {{-0.88f, 3.75f, 0}}).Add(Bead(0.2f, surfaces::kRuby), {shoulder - kForward * 0.1f});
    }
    return MeshData().Add(harp, {.Scale = {1.1f, 1.05f, 1.1f}});
}

// The flag is ignored, but the parameter stays so that the function can be handed to AddPart like
// the other builders.
MeshData Notes(bool /*epic*/)
{
    const auto note = [](Color color) {
        return Ellipsoid({0.2f, 0.15f, 0.12f}, Glossy(color), 8)
            .Add(Stick({0.15f, 0, 0}, {0.15f, 0.6f, 0}, 0.045f, Glossy(color)))
            .Add(Stick({0.15f, 0.6f, 0}, {0.42f, 0.42f, 0}, 0.06f, Glossy(color)));
    };
    return note(kPink).Add(note(kViolet), {{0.85f, -0.35f, 0}, {0, 0, -15}});
}

void DressHarp(Node& model, bool epic)
{
    if (epic) {
        Bob(AddPart(model, "Notes", Notes, epic, {{0.35f, 3.6f, 0}}), 0.3f);
        AddExtra(model, art::AngelLook(1), art::Move::Pray, {1.05f, 0, -1});
    }
}

MeshData Rainbow(bool epic)
{
    const float outermost = epic ? 1.85f : 1.55f;
    const float stretch = epic ? 1.5f : 1.35f;
    MeshData rainbow;
    // The normal version takes every second colour. Because i is the palette index and not a band
    // count, its bands lie 2 * 0.14 = 0.28 apart, against 0.2 when epic; both spacings are less
    // than the tube's thickness, so no gaps open.
    for (std::size_t i = 0; i < kRainbow.size(); i += epic ? 1 : 2) {
        const float radius = outermost - static_cast<float>(i) * (epic ? 0.2f : 0.14f);
        const auto arc = [=](float t) {
            return TubePoint{{radius * CosDegrees(t * 180), 0.4f + radius * stretch * SinDegrees(t * 180), 0},
                             epic ? 0.13f : 0.17f};
        };
        rainbow.Add(Tube(arc, Glowing(kRainbow[i], 0.35f), 14, 6));
    }
    const MeshData puff =
        Sphere(0.5f, surfaces::kCloud, 10).AddMirrored(Sphere(0.36f, surfaces::kCloud, 10), {{0.42f, -0.08f, -0.15f}});
    // The clouds cover the open ends of the arcs, which stop at y = 0.4.
    rainbow.AddMirrored(puff, {{1.3f, 0.36f, -0.1f}});
    if (epic) {
        rainbow.Add(Prism(StarOutline(10, 0.85f, 0.6f), 0.16f, 0.04f, Glowing(kOrange, 0.6f)), {{0, 3.5f, 0.3f}})
            .Add(Ellipsoid({0.52f, 0.52f, 0.25f}, Glowing(kLemon, 0.7f), 12), {{0, 3.5f, 0.22f}})
            .AddMirrored(Star(0.3f), {{1.6f, 3, 0}})
            .Add(Ellipsoid({0.62f, 0.5f, 0.62f}, surfaces::kIron, 12), {{0, 0.42f, -0.85f}})
            .Add(art::BuildHoard(art::Money::Coin, {0.5f, 0.3f, 0.5f}, 4), {{0, 0.76f, -0.85f}});
    }
    return rainbow;
}

MeshData Windmill(bool epic)
{
    const Surface roof = Glossy(epic ? kHeavenBlue : kCoral);
    // The roof profile begins on the axis to close its underside, which would otherwise be open
    // where it overhangs the wall, 0.85 against 0.66.
    MeshData mill =
        Lathe({{1.05f, 0}, {0.66f, 2.2f}}, Matte(Rgb(0xFFF0D8)), 14)
            .Add(Lathe({{0, 0}, {0.85f, 0}, {0.78f, 0.35f}, {0.45f, 0.78f}, {0, 1}}, roof, 14), {{0, 2.2f, 0}})
            .Add(Ring(1.03f, 0.13f, GildedIf(epic, surfaces::kWood), 16, 6), {{0, 0.1f, 0}})
            .Add(RoundTopped({0.6f, 0.9f, 0.3f}, roof), {{0, 0, -0.95f}});
    if (epic) {
        mill.Add(Flag(kPink), {{0, 3.1f, 0}});
        for (std::size_t i = 0; i < kRainbow.size(); ++i) {
            mill.Add(Flower(kRainbow[i]), {OnCircle(static_cast<float>(i) * 36 - 90, 1.5f), {}, Vec3(1.2f)});
        }
    }
    return mill;
}

MeshData Sails(bool epic)
{
    const int count = epic ? 6 : 4;
    const Surface spar = GildedIf(epic, surfaces::kWood);
    MeshData sails = Bead(0.22f, spar);
    for (int i = 0; i < count; ++i) {
        // The cloth is shifted sideways by 0.29, so it hangs from one side of the spar and its
        // edge, at 0.03, is buried in it.
        const MeshData sail =
            Stick({}, {0, 1.7f, 0}, 0.06f, spar)
                .Add(Block({0.52f, 1.2f, 0.07f}, Glowing(epic ? kRainbow.at(i) : kWhite, 0.25f)), {{0.29f, 0.48f, 0}});
        sails.Add(sail, {.Euler = {0, 0, 45 + 360.0f * static_cast<float>(i) / static_cast<float>(count)}});
    }
    return sails;
}

void DressWindmill(Node& model, bool epic)
{
    // The lean sits on a parent node and the spin on its child, so the sails turn about the tilted
    // axle. The tilt also carries the lower blades forward, away from the mill's wide foot.
    Node& axle = model.AddChild("Axle", {{0, 2.45f, -0.95f}, {14, 0, 0}});
    Spin(AddPart(axle, "Sails", Sails, epic), -kForward, epic ? 5 : 9);
}

}  // namespace

WareTier MeadowWares()
{
    return {{{"Harp", Harp, DressHarp, {3.6f, 4.3f}},
             {"Rainbow", Rainbow, nullptr, {2.7f, 4.3f}},
             {"Windmill", Windmill, DressWindmill, {4, 4.1f}}}};
}

}  // namespace game::shop
