/*
 * Puts together a lighthouse, a big wheel and a castle for PalaceWares. Heights that several
 * functions must agree on are kept in kLamp and kHub: the wheel's stand and the wheel itself are
 * built separately and meet only through kHub. The wheel is the one part that turns, so it is
 * attached as a node by its dressing function, whereas the castle is a single mesh with nothing
 * added later.
 */
#include "game/art/effects/glow.h"
#include "game/meta/shop/wares/modelling.h"

namespace game::shop {
namespace {

constexpr Vec3 kLamp{0, 3.2f, 0};
// The legs of WheelStand meet around this point and DressWheel hangs the wheel on it. Its height
// must exceed the wheel's radius plus a cabin: when epic, 2.3 - 1.7 - 0.3 = 0.3, only just above
// the 0.22 base.
constexpr Vec3 kHub{0, 2.3f, 0};

MeshData Lighthouse(bool epic)
{
    constexpr int kBands = 5;
    constexpr float kBandHeight = 0.52f;
    const Surface paint = Glossy(epic ? kHeavenBlue : Rgb(0xFF5058));
    const Surface trim = GildedIf(epic, paint);
    MeshData house = Drum(1.2f, 0.22f, 0.06f, GildedIf(epic, Matte(Rgb(0xB4B8E4))), 14);
    // A band's upper radius equals the lower radius of the next, so the wall tapers without steps.
    // Five bands from 0.2 end at 2.8, inside the gallery placed at 2.75; a change to kBands or
    // kBandHeight must also move the gallery and lantern.
    for (int i = 0; i < kBands; ++i) {
        const float radius = 0.92f - 0.075f * static_cast<float>(i);
        house.Add(Lathe({{radius, 0}, {radius - 0.075f, kBandHeight}}, i % 2 == 0 ? paint : surfaces::kMarble, 14),
                  {{0, 0.2f + kBandHeight * static_cast<float>(i), 0}});
    }
    house.Add(RoundTopped({0.5f, 0.8f, 0.3f}, GildedIf(epic, surfaces::kDarkWood)), {{0, 0.2f, -0.82f}})
        .Add(Drum(0.85f, 0.14f, 0.04f, GildedIf(epic, surfaces::kMarble), 14), {{0, 2.75f, 0}})
        .Add(Drum(0.44f, 0.8f, 0.04f, Glowing(kLemon), 10), {{0, 2.85f, 0}})
        .Add(Around(6, Stick({0.46f, 2.85f, 0}, {0.46f, 3.65f, 0}, 0.04f, trim)))
        .Add(Cone(0.62f, 0.6f, trim, 12), {{0, 3.65f, 0}});
    if (epic) {
        house.Add(Star(0.45f), {{0, 4.55f, 0}, {20, 0, 0}})
            .AddMirrored(Tower(0.36f, 1, surfaces::kMarble, kGilt, paint), {{1.2f, 0, -0.3f}});
    }
    return house;
}

void DressLighthouse(Node& model, bool epic)
{
    if (epic) {
        // Offset backwards, so that the rays appear behind the lantern and not in front of it.
        art::AddRays(model, kLamp + kForward * 0.6f, 5, kPaleGold);
        AddWingsAt(model, art::WingStyle::Feathered, {0.5f, 2.3f, 0.1f}, 0.95f);
    }
}

MeshData WheelStand(bool epic)
{
    const Surface steel = GildedIf(epic, surfaces::kMarble);
    MeshData stand = Block({2.7f, 0.22f, 1.4f}, Glossy(epic ? kLilac : kHeavenBlue));
    // One pair of legs in front and one behind, with their feet set wider than their tops, leaving
    // room between them for the wheel.
    for (const float z : {-0.42f, 0.42f}) {
        stand.AddMirrored(Stick({1, 0.2f, z * 1.2f}, kHub + kForward * z, 0.1f, steel));
    }
    stand.Add(epic ? Star(0.6f, Glowing(kLemon, 0.5f)) : Bead(0.25f, Glossy(kCoral)), {kHub - kForward * 0.55f});
    return epic ? stand.AddMirrored(Flag(kPink), {{1.25f, 0.2f, -0.55f}, {}, Vec3(1.2f)}) : stand;
}

MeshData Wheel(bool epic)
{
    const int cabins = epic ? 12 : 6;
    const float radius = epic ? 1.7f : 1.45f;
    const Surface steel = GildedIf(epic, Glossy(kPink));
    MeshData wheel = Ring(radius, 0.08f, steel, 24, 6).Add(Ring(radius * 0.55f, 0.055f, steel, 18, 5));
    for (int i = 0; i < cabins; ++i) {
        // The wheel is laid out flat on the ground plane here and stood upright only by the final
        // rotation. Until then, up is the direction that will face the viewer.
        const Vec3 place = OnCircle(360.0f * static_cast<float>(i) / static_cast<float>(cabins), radius);
        wheel.Add(Stick({}, place, 0.04f, surfaces::kMarble))
            .Add(Sphere(epic ? 0.3f : 0.36f, Glossy(kRainbow.at(i % kRainbow.size())), 10), {place})
            .Add(Sphere(epic ? 0.17f : 0.2f, Glowing(kWhite, 0.7f), 6), {place + kUp * 0.2f});
    }
    return MeshData().Add(wheel, {.Euler = kToViewer});
}

void DressWheel(Node& model, bool epic)
{
    Spin(AddPart(model, "Wheel", Wheel, epic, {kHub}), kForward, 14);
}

MeshData Castle(bool epic)
{
    const Surface wall = Matte(Rgb(0xFFF4F0));
    const Surface roof = Glossy(epic ? kPink : kHeavenBlue);
    const Surface window = epic ? Glowing(kLemon, 0.7f) : Glossy(Rgb(0x5068D8));
    // The flag's height is computed from this value, so it stays on the central tower in both
    // variants.
    const float keep = epic ? 3.1f : 2.2f;
    MeshData castle = Block({2.3f, 1.2f, 1.6f}, wall)
                          .Add(Block({2.1f, 0.04f, 1.4f}, Matte(kCloudShade)), {{0, 1.2f, 0}})
                          .Add(RoundTopped({0.9f, 1.05f, 0.12f}, GildedIf(epic, Matte(kCloudShade))), {{0, 0, -0.8f}})
                          .Add(RoundTopped({0.66f, 0.9f, 0.12f}, epic ? window : surfaces::kWood), {{0, 0, -0.85f}})
                          .AddMirrored(Tower(0.42f, 1.6f, wall, roof, window), {{1.2f, 0, -0.7f}})
                          .Add(Tower(0.58f, keep, wall, GildedIf(epic, roof), window), {{0, 0, 0.25f}})
                          .Add(Flag(kCoral), {{0, keep + 1.2f, 0.25f}});
    // Battlements along the front edge, sunk 0.02 into the block's top at 1.2 so that no gap
    // shows.
    for (const float x : {-0.5f, 0.0f, 0.5f}) {
        castle.Add(Block({0.3f, 0.24f, 0.22f}, wall), {{x, 1.18f, -0.7f}});
    }
    if (epic) {
        castle.AddMirrored(Tower(0.36f, 2.5f, wall, Glossy(kLilac), window), {{0.95f, 0, 0.6f}})
            .AddMirrored(Star(0.24f), {{1.2f, 2.72f, -0.7f}})
            .AddMirrored(Flag(kAqua), {{0.95f, 3.25f, 0.6f}, {}, Vec3(0.8f)});
    }
    return castle;
}

}  // namespace

WareTier PalaceWares()
{
    // The pairs can be checked against the parts: the wheel reaches 2.3 + 1.45 + 0.36, about 4.1,
    // and 2.3 + 1.7 + 0.3 = 4.3 when epic.
    return {{{"Lighthouse", Lighthouse, DressLighthouse, {4.2f, 5}},
             {"Big Wheel", WheelStand, DressWheel, {4.1f, 4.3f}},
             {"Castle", Castle, nullptr, {4.3f, 5.2f}}}};
}

}  // namespace game::shop
