/*
 * Builds the canyon of the infernal river and the look of its obstacles, and hands them over
 * through the Twin that HellTwin returns. AddValley lays the lava, then the cliffs, shore rocks,
 * ribs, embers and the way out, using AlongBanks for whatever repeats down the river. The Build
 * functions shape meshes around their own origin, and DressHazard hangs them on an obstacle's
 * node, sized by the shared constants for the room an obstacle takes up. The side facing upstream,
 * which the flyer sees, is -z.
 */
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/river_flight/scene/pieces.h"
#include "game/minigames/shared/onlooker.h"

namespace game::river_flight {
namespace {

using namespace engine;
using namespace art;

// The distance from one cliff to the next on the same bank.
constexpr float kCliffStretch = 9.6f;
// How far from the middle of the river the cliffs stand.
constexpr float kShore = 3.9f;
/// Where the bevels of the columns become too thin to show, and the haze has begun to swallow them.
constexpr float kPlainBeyond = 32;

/// A pair of ribs of some vast beast, which meet over the river.
MeshData BuildRibs()
{
    // Only the right rib is shaped here, thinning from 0.62 at its foot to 0.08 at its tip;
    // mirroring adds the left one.
    const auto rib = shapes::Bend({{5.6f, -1, 0}, 0.62f}, {{7.4f, 7.4f, 0}, 0.5f}, {{1.2f, 8.8f, 0}, 0.08f});
    return MeshData().AddMirrored(shapes::Tube(rib, surfaces::kBone, 12, 8));
}

MeshData BuildFangs()
{
    constexpr int kFangs = 9;
    MeshData fangs;
    for (int i = 0; i < kFangs; ++i) {
        // Spreads the fangs evenly from -3.5 to 3.5, 0.875 apart. Without the cast the division
        // would be between integers and give 0 for all but the last.
        const float x = (static_cast<float>(i) / (kFangs - 1) - 0.5f) * kFenceSize.x;
        // Tall and short fangs take turns, with tips at 1.95 and 1.6 around the fence's height of
        // 1.7. The odd count puts a tall one at both ends.
        const float tip = kFenceSize.y + (i % 2 == 0 ? 0.25f : -0.1f);
        fangs.Add(shapes::Tube(shapes::Bend({{x, -0.8f, 0}, 0.5f}, {{x, 0.8f, 0.2f}, 0.42f}, {{x, tip, -0.3f}, 0.03f}),
                               surfaces::kBone, 6, 8));
    }
    return fangs;
}

/// Glowing bands set with spikes, which tell a tower from the cliffs behind it.
MeshData BuildTowerBands()
{
    MeshData band = shapes::Ring(0.6f, 0.1f, Glowing(colors::kLavaYellow, 0.8f), 6, 5);
    // The spike is moved out to the band and tipped over first, so that turning the finished piece
    // by 70 degrees below carries it around the tower.
    const MeshData spike =
        MeshData().Add(shapes::Cone(0.16f, 0.42f, surfaces::kBone, 6), {{0, 0.25f, -0.45f}, {-70, 0, 0}});
    // Makes three spikes to a band: one straight upstream and one 70 degrees to either side. The
    // back stays bare.
    band.Add(spike).AddMirrored(spike, {.Euler = {0, 70, 0}});
    MeshData bands;
    for (const float height : {1.1f, 2.6f, 4.1f}) {
        bands.Add(band, {.Position = kUp * height});
    }
    return bands;
}

// The spikes and the place of the wings follow from this, but the eyes and mouth have fixed
// positions and must be moved by hand when it changes.
constexpr float kMaceRadius = 0.68f;
/// Where its wings grow from: behind, a little above the middle.
constexpr Pose kMaceBack{{0, 0.25f, kMaceRadius * 0.8f}, {}, Vec3(0.7f)};

/// A spiked ball with burning eyes. It flies on a bat's wings: a chain down out of the dark would pass behind the
/// HUD's money and keys as it went by overhead.
MeshData BuildMace()
{
    constexpr float kRadius = kMaceRadius;
    MeshData mace = shapes::Sphere(kRadius, surfaces::kIron, 14);
    // The base is sunk by 0.06. A flat base of radius 0.19 on a ball of 0.68 stands off by about
    // 0.03 at its rim, so this leaves no gap.
    const MeshData spike =
        MeshData().Add(shapes::Cone(0.19f, 0.45f, surfaces::kBone, 7), {.Position = kUp * (kRadius - 0.06f)});
    // With their mirror images these set spikes at steps of 45 degrees around the ball, except
    // straight up.
    for (const float degrees : {45.0f, 90.0f, 135.0f, 180.0f}) {
        mace.AddMirrored(spike, {.Euler = {0, 0, degrees}});
    }
    mace.AddMirrored(shapes::Ellipsoid({0.2f, 0.11f, 0.08f}, Glowing(colors::kLavaYellow), 8),
                     {{0.25f, 0.14f, -0.58f}, {0, -20, 28}});
    return mace.Add(shapes::Ellipsoid({0.26f, 0.08f, 0.08f}, surfaces::kEmber, 8), {.Position = {0, -0.2f, -0.6f}});
}

void AddCanyon(Node& valley)
{
    // Half a stretch per step, as the banks take turns, puts a cliff on each bank every 9.6.
    AlongBanks(kValleyExtent.x, kCliffStretch / 2, [&](int, float distance, float side) {
        const auto at = [&](float along, float outward) {
            // With along from -1 to 1 a cliff covers 0.98 of its stretch, about 9.41 of 9.6, which
            // leaves a narrow gap before the next.
            return RiverLine().PoseAt(distance + along * kCliffStretch * 0.49f, kRight * side * outward).Position;
        };
        // The ends swap with the side: the left cliff runs upstream and the right one downstream,
        // so the river lies to the left of the line on both banks.
        PlainFromAfar(AddCliff(valley, at(-side, kShore), at(side, kShore), 2.6f), ShareOfPictureAt(kPlainBeyond));
    });
    RandomGenerator random(3);
    AlongBanks(10, 2.6f, [&](int index, float distance, float side) {
        // At 8 to 17 off the middle the crags rise well behind the cliffs, which stand at 3.9.
        const Vec2 top(side * random.Range(8.0f, 17.0f), random.Range(4.0f, 9.0f));
        AddModel(AddRiverside(valley, "Crag", distance, top), "Rock", RockMesh(1.7f, 10, index % 3), {},
                 {.CastsShadow = false});
    });
}

/// Rocks at the lava's edge, each with a fire or an imp who rages to see an angel go by.
void AddShoreLife(Node& valley)
{
    RandomGenerator random(5);
    AlongBanks(6, 6.5f, [&](int index, float distance, float side) {
        // The rock's top is also the spot where the imp or the fire stands, so both move with it.
        const Vec3 top = RiverLine().PoseAt(distance, {side * 3.4f, 0.3f, 0}).Position;
        PlainFromAfar(AddRockIsle(valley, top, 0.75f, index % 2), ShareOfPictureAt(kPlainBeyond));
        // Stops 1, 4, 7 and so on get an imp, each with the next look; the other two of every
        // three burn.
        if (index % 3 == 1) {
            Figure& imp =
                AddFigure(valley, ImpLook(index / 3), {top, {0, 180 + side * 25, 0}, Vec3(0.85f)}, Detail::Crowd);
            AddOnlooker(imp.On("Idle", Move::Dance), Move::Stomp);
        } else {
            AddEffect(valley, Effect::Fire, top, {.Scale = 1.2f});
        }
    });
    AlongBanks(0, 4.2f, [&](int index, float distance, float side) {
        // Loose rocks in the lava itself, nearer to the middle than the shore rocks at 3.4.
        const Vec3 top = RiverLine().PoseAt(distance, {-side * random.Range(1.3f, 2.4f), -0.4f, 0}).Position;
        PlainFromAfar(AddRock(valley, top, index % 3 == 0 ? 0.6f : 0.4f, index), ShareOfPictureAt(kPlainBeyond));
    });
}

void AddValley(Node& valley)
{
    // Cooler than lava elsewhere, or gold would not show against it.
    Node& lava = AddLavaSea(valley, RiverLine().PointAt(kFinishDistance / 2));
    // Changes the material on this sea's renderer, so it has to come after the sea is made.
    lava.Get<MeshRenderer>().Material.Ramp = {Rgb(0x600A20), Rgb(0xB01818), Rgb(0xF0500E), Rgb(0xFFB838)};
    AddCanyon(valley);
    AddShoreLife(valley);
    // Three groups of three, 5 apart: the first at 26, 31 and 36.
    for (const float first : {26.0f, 92.0f, 168.0f}) {
        for (const float next : {0.0f, 5.0f, 10.0f}) {
            AddModel(AddRiverside(valley, "Ribs", first + next, {0, 0}), "Bone", Mesh::Named("ribs", BuildRibs), {},
                     {.CastsShadow = false});
        }
    }
    AlongBanks(4, 20, [&](int, float distance, float) {
        AddEmbers(AddRiverside(valley, "Embers", distance, {0, 1.5f}), Vec3(0), {8, 4, 20}, 40);
    });

    // The angel's way home.
    Node& exit = AddRiverside(valley, "Exit", kExitDistance, {0, 0});
    AddGlow(exit, {0, 3.5f, 2}, 15, Rgb(0x60A8FF, 0.8f));
    // The gate stands fully open from the start. The glow lies downstream of it, and the bank of
    // clouds lies upstream, across its foot.
    AddHeavenGate(exit, {.Position = kUp * -0.2f, .Scale = Vec3(1.3f)}).SetOpenness(1);
    AddCloudBank(exit, {-4, -0.8f, -2.2f}, {4, -0.8f, -2.2f}, 0.95f);
}

void DressHazard(Node& node, HazardKind kind)
{
    switch (kind) {
        case HazardKind::Tower:
            // The rock's top and the fire share a height of 5, which leaves the flames the last
            // 0.6 of the tower's 5.6.
            AddRock(node, kUp * (kTowerSize.y - 0.6f), 0.62f);
            AddRockIsle(node, kUp * 0.5f, 0.7f);
            AddModel(node, "Bands", Mesh::Named("tower bands", BuildTowerBands));
            AddEffect(node, Effect::Fire, kUp * (kTowerSize.y - 0.6f));
            break;
        case HazardKind::Fence: AddModel(node, "Fangs", Mesh::Named("fangs", BuildFangs)); break;
        case HazardKind::Floater:
            AddGlow(node, kForward * 0.6f, 3.4f, colors::kLavaOrange.WithAlpha(0.7f));
            AddModel(node, "Mace", Mesh::Named("mace", BuildMace));
            AddWings(node.AddChild("Back", kMaceBack), WingStyle::Bat, Detail::Crowd).Effort = 1;
            // Turns the whole node, so the glow, mace and wings swing together.
            Tween::RotateAroundLocal(node, kUp, 25, 2).Eased(Ease::Shake).Loop();
            break;
    }
}

Skybox CanyonSky()
{
    Skybox sky = HellSky();
    sky.Bands = {0.64f, 0.77f, 1};
    sky.RaysCenter = {0.5f, 0.7f};
    // The haze starts at 18, well before kPlainBeyond, so the columns lose their bevels when
    // already veiled.
    sky.HazeDistances = {18, kSightDistance};
    sky.HazeStrength = 1;
    return sky;
}

}  // namespace

const Twin& HellTwin()
{
    // Lives until the program ends, as the entry and the level builders keep references to it.
    // AddValley and DressHazard are the ones above, private to this namespace.
    static const Twin twin{.Courses = HellCourses,
                           .RiverSpeedInFlight = 3,
                           .Flyer = AngelLook(),
                           .Pickup = Money::Coin,
                           .PickupGlow = Rgb(0xFFF8D0, 0.35f),
                           .Foam = colors::kLavaYellow.WithAlpha(0.8f),
                           .Shadow = colors::kLavaCrust.WithAlpha(0.6f),
                           .Splash = Effect::LavaSplash,
                           .Sky = CanyonSky(),
                           .AddSun = AddHellSun,
                           .AddValley = AddValley,
                           .DressHazard = DressHazard};
    return twin;
}

}  // namespace game::river_flight
