/*
 * Builds the heavenly river's scenery and the look of its obstacles, and packs them with the sky
 * and colours into the Twin that HeavenTwin returns. AddValley calls one helper for each part of
 * the scenery. Those that line the banks walk the river with AlongBanks and derive from its index
 * what stands at each stop. Models seen from afar switch to coarser meshes by the share of the
 * picture they fill, which depends on their scale, so the scale has to be set before the helper
 * that works out the switch runs.
 */
#include <array>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/river_flight/scene/heaven_meshes.h"
#include "game/minigames/river_flight/scene/pieces.h"
#include "game/minigames/shared/onlooker.h"

namespace game::river_flight {
namespace {

using namespace engine;
using namespace art;

// The water reaches this far to either side of the middle. Gardens at 4.3 and the first row of
// puffs at 4.7 straddle its edge, so those offsets have to move with it.
constexpr float kHalfWidth = 4.4f;
// Shared by the mist, lawns, trees, pavilions and lotuses, so a change here reaches them all.
const Material kUnshadowed{.CastsShadow = false};
/// High enough for the camera to pass under when the flight is at its highest.
constexpr Vec3 kRainbowSize{10.6f, 11, 1};
constexpr Color kStormCloud = Rgb(0x7468C0);
// Only x counts when SeenFarAs works out the switch to the coarse cloud; the greater height does
// not delay it.
constexpr Vec3 kStormScale{0.62f, 0.8f, 0.62f};

/// One row of puffs down each side. They rise and grow away from the water.
struct CloudRow {
    // Measured from the middle of the river and from the floor, for the right bank; x is negated
    // for the left.
    Vec2 Offset{0};
    float Scale = 1;
    // The distance between neighbours on the same bank.
    float Spacing = 1;
};
// From the water outwards.
constexpr std::array<CloudRow, 3> kCloudRows{
    {{{4.7f, -0.9f}, 1.15f, 3}, {{8.4f, -0.7f}, 2.2f, 5.6f}, {{16, -1}, 4.2f, 10}}};

/// A strip that follows the river, painted by the share of the way from its middle to its edge.
MeshData BuildRibbon(float halfWidth, float height, Surface (*paint)(float outward))
{
    // Across the strip, uv.x of 0, 0.5 and 1 becomes -1, 0 and 1, so paint gets 0 in the middle
    // and 1 at either edge. Along it, the strip starts at -12 and ends 84 past the finish, which
    // equals kSightDistance, so its end is still lost in the haze when seen from the finish.
    return shapes::Sheet(8, 100, [=](Vec2 uv) {
        const float across = uv.x * 2 - 1;
        const float distance = Lerp(kValleyExtent.x - 8, kValleyExtent.y + 24, uv.y);
        return Vertex{.Position = RiverLine().PoseAt(distance, {across * halfWidth, height, 0}).Position,
                      .Paint = paint(std::abs(across))};
    });
}

void AddWater(Node& valley)
{
    // The glow is 0 out to 0.4 of the half width, 0.31 at 0.7 and 0.62 at the edge, which
    // brightens the shores. The paint must not capture anything, because BuildRibbon takes a plain
    // function pointer.
    const Mesh water = Mesh::Named("heaven river", [] {
        return BuildRibbon(kHalfWidth, kRiverLevel,
                           [](float outward) { return Glowing(kWhite, 0.62f * SmoothStep(0.4f, 1, outward)); });
    });
    Material calm = WaterMaterial(1.5f);
    calm.Ramp = {Rgb(0x1F8CF4), Rgb(0x28A8FA), Rgb(0x48CCFF), Rgb(0xB8F6FF)};
    AddModel(valley, "Water", water, {}, calm);
    // Far wider than the water and 0.3 lower, so that it shows beyond the water's edges without
    // lying in the same plane.
    const Mesh bed = Mesh::Named("heaven river bed", [] {
        return BuildRibbon(30, kRiverLevel - 0.3f, [](float) { return Glowing(colors::kCloudShade, 0.7f); });
    });
    AddModel(valley, "Mist", bed, {}, kUnshadowed);
}

/// The clouds here are large and pass quickly, so their coarse shape serves until they are this near.
constexpr float kCloudsCoarseBeyond = 9;
/// Beyond this a cloud is small, and soon deep in the haze that begins at 30, so that only its outline shows.
constexpr float kCloudsOutlineBeyond = 22;
/// Where a garden's curves and flowers stop showing their facets and dots.
constexpr float kGardensCoarseBeyond = 18;

void Coarsen(Node& cloud)
{
    // Moves only the point of the switch; the coarse mesh is the one the renderer already holds.
    // The threshold grows with the scale just as the cloud's picture does, so a cloud of scale 1.3
    // still switches at a distance of 9. Scales of parent nodes are not counted.
    cloud.Get<MeshRenderer>().DistantBelow = ShareOfPictureAt(kCloudsCoarseBeyond) * cloud.LocalScale().x;
}

/// Lets a model of this scale draw the far build beyond that distance.
Node& SeenFarAs(Node& model, Mesh far, float beyond)
{
    auto& renderer = model.Get<MeshRenderer>();
    renderer.DistantMesh = std::move(far);
    renderer.DistantBelow = ShareOfPictureAt(beyond) * model.LocalScale().x;
    return model;
}

/// The banks line the whole way, and most of their puffs are seen from afar, so they have a shape for the haze too.
void CoarsenPuff(Node& puff, int variant)
{
    auto& renderer = puff.Get<MeshRenderer>();
    const float scale = puff.LocalScale().x;
    // The coarse mesh has to move to the middle slot before the distant slot is overwritten. A
    // second call on the same puff would lose it, leaving the outline in both slots.
    renderer.MiddleMesh = renderer.DistantMesh;
    renderer.MiddleBelow = ShareOfPictureAt(kCloudsCoarseBeyond) * scale;
    renderer.DistantMesh = FarPuffMesh(variant);
    renderer.DistantBelow = ShareOfPictureAt(kCloudsOutlineBeyond) * scale;
}

void AddCloudBanks(Node& valley)
{
    // One generator serves all the rows, so a change to the spacing of the first row also shifts
    // the sizes and offsets in the rows after it.
    RandomGenerator random(12);
    for (const CloudRow& row : kCloudRows) {
        // AlongBanks changes banks at each step, so half the spacing gives each bank the full one.
        // The first row steps by 1.5: left at -4, -1 and 2, right at -2.5 and 0.5.
        AlongBanks(kValleyExtent.x, row.Spacing / 2, [&](int index, float distance, float side) {
            const float scale = row.Scale * random.Range(0.85f, 1.2f);
            const Vec3 offset(side * (row.Offset.x + random.Range(-0.25f, 0.25f) * scale), row.Offset.y, 0);
            // Gives 0, 3, 6 down the left bank and 1, 4, 7 down the right. The puff and its
            // outline for the haze need the same number, or the shape would change at the switch.
            const int variant = index / 2 + index;
            CoarsenPuff(AddPuff(valley, RiverLine().PoseAt(distance, offset).Position, scale, variant), variant);
        });
    }
}

Node& AddLawn(Node& parent, float radius)
{
    // The mesh has a radius of 1, so the scale is the radius.
    Node& lawn = AddModel(parent, "Lawn", Mesh::Named("river lawn", [] { return BuildLawn(); }),
                          {.Scale = Vec3(radius)}, kUnshadowed);
    return SeenFarAs(lawn, Mesh::Named("far river lawn", [] { return BuildLawn(Sight::Far); }), kGardensCoarseBeyond);
}

void AddTree(Node& parent, const Pose& pose, bool isPink)
{
    const Color blossom = isPink ? colors::kPink : colors::kLilac;
    // The name has to differ by colour and by level of detail, since it is what tells these meshes
    // apart.
    const std::string name = isPink ? "pink tree" : "lilac tree";
    const Mesh tree = Mesh::Named(name, [blossom] { return BuildBlossomTree(blossom); });
    const Mesh far = Mesh::Named("far " + name, [blossom] { return BuildBlossomTree(blossom, Sight::Far); });
    SeenFarAs(AddModel(parent, "Tree", tree, pose, kUnshadowed), far, kGardensCoarseBeyond);
}

void AddPavilion(Node& parent, float scale)
{
    Node& pavilion = AddModel(parent, "Pavilion", Mesh::Named("pavilion", [] { return BuildPavilion(); }),
                              {.Scale = Vec3(scale)}, kUnshadowed);
    SeenFarAs(pavilion, Mesh::Named("far pavilion", [] { return BuildPavilion(Sight::Far); }), kGardensCoarseBeyond);
}

/// Lawns at the water's edge, each with a tree, a pavilion or an angel who is shocked to see an imp go by.
void AddGardens(Node& valley)
{
    AlongBanks(7, 5.5f, [&](int index, float distance, float side) {
        // The lawn's radius of 1.25 makes it span from 3.05 to 5.55 off the middle, across the
        // water's edge. Whatever stands on it is a child of this node, whose origin is the lawn's
        // top.
        Node& garden = AddRiverside(valley, "Garden", distance, {side * 4.3f, 0.3f});
        AddLawn(garden, 1.25f);
        // Out of five stops, 0 and 4 get a pink tree, 1 an angel, 2 a lilac tree and 3 a pavilion.
        // As five is odd, each kind changes banks from one round to the next.
        if (index % 5 == 1) {
            // A turn of 180 faces upstream, towards the coming flyer; the 25 degrees are mirrored,
            // giving 155 on the left bank and 205 on the right.
            Figure& angel = AddFigure(garden, AngelLook(index / 5),
                                      {.Euler = {0, 180 + side * 25, 0}, .Scale = Vec3(0.9f)}, Detail::Crowd);
            AddOnlooker(angel.On("Idle", Move::Pray), Move::Refuse);
        } else if (index % 5 == 3) {
            AddPavilion(garden, 0.85f);
        } else {
            // Turning by the distance keeps neighbouring trees from looking alike: those at 7, 18
            // and 29 face 350, 180 and 10 degrees.
            AddTree(garden, {.Euler = {0, 50 * distance, 0}, .Scale = Vec3(0.95f)}, index % 5 != 2);
        }
    });
}

/// Isles in the sky, which pour into the clouds below.
void AddSkyIsles(Node& valley)
{
    constexpr float kHeight = 6.2f;
    AlongBanks(20, 17, [&](int index, float distance, float side) {
        // The side is negated, so the isles start on the right bank, while the gardens start on
        // the left.
        Node& isle = AddRiverside(valley, "SkyIsle", distance, {-side * 7.6f, kHeight});
        Coarsen(AddCloud(isle, {0, -1.3f, 0.2f}, 1.3f, index));
        AddLawn(isle, 1.9f);
        if (index % 3 == 1) {
            AddTree(isle, {.Scale = Vec3(1.15f)}, true);
        } else {
            AddPavilion(isle, 1);
        }
        Material water = WaterMaterial(2.5f);
        water.Scroll = {0, 0.3f};
        water.IsDoubleSided = true;
        // With the isle on the side of -side, an x of side * 0.7 puts the lip nearer to the river.
        // The mesh falls by 1, so the y scale is the drop: from 6.26 down to 0.44 below the floor,
        // in among the clouds.
        AddModel(isle, "Waterfall", Mesh::Named("waterfall", BuildWaterfall),
                 {{side * 0.7f, 0.06f, -1.2f}, {0, -side * 30, 0}, {1.2f, kHeight + 0.5f, 1.6f}}, water);
    });
}

void AddWaterLife(Node& valley)
{
    RandomGenerator random(8);
    AlongBanks(1.3f, 2.4f, [&](int index, float distance, float side) {
        // Swans come at 0, 9, 18 and so on, and change banks each time because nine is odd. They
        // keep to 1.55 off the middle and draw no random number.
        const bool isSwan = index % 9 == 0;
        Node& spot =
            AddRiverside(valley, "Afloat", distance, {side * (isSwan ? 1.55f : random.Range(1.5f, 2.9f)), kRiverLevel});
        if (isSwan) {
            Node& swan = AddModel(spot, "Swan", Mesh::Named("swan", BuildSwan),
                                  {.Euler = {-4, 180 + side * 55, 0}, .Scale = Vec3(0.95f)},
                                  {.Outline = 0.015f, .CastsShadow = false});
            // The swan starts pitched by -4 and turns by 8, so it rocks evenly between -4 and 4.
            Tween::RotateAroundLocal(swan, kRight, 8, 1.1f).Eased(Ease::InOutSine).PingPong();
            return;
        }
        const bool isPink = index % 3 != 2;
        const Color petals = isPink ? colors::kPink : colors::kLemon;
        const std::string name = isPink ? "pink lotus" : "golden lotus";
        const Mesh lotus = Mesh::Named(name, [petals] { return BuildLotus(petals); });
        const Mesh far = Mesh::Named("far " + name, [petals] { return BuildLotus(petals, Sight::Far); });
        Node& model = AddModel(spot, "Lotus", lotus,
                               {.Euler = {0, random.Range(0.0f, 360.0f), 0}, .Scale = Vec3(random.Range(0.8f, 1.15f))},
                               kUnshadowed);
        SeenFarAs(model, far, kGardensCoarseBeyond);
    });
}

void AddRainbowsAndGlints(Node& valley)
{
    // The arch has a radius of 1 before scaling, so it spans 10.6 to each side and rises 11 above
    // the water.
    for (const float distance : {36.0f, 94.0f, 148.0f, 204.0f}) {
        AddModel(AddRiverside(valley, "Rainbow", distance, {0, kRiverLevel}), "Arch",
                 Mesh::Named("rainbow", BuildRainbow), {.Scale = kRainbowSize},
                 {.Shade = Shading::Unlit, .Blend = Blending::Alpha, .CastsShadow = false, .IsDoubleSided = true});
    }
    // The side is ignored because these hang over the middle; AlongBanks serves only for its even
    // steps, which match the length of 20 given to each patch.
    AlongBanks(4, 20, [&](int, float distance, float) {
        AddTwinkles(AddRiverside(valley, "Glints", distance, {0, 2}), Vec3(0), {8, 5.5f, 20}, 22);
    });
}

void AddValley(Node& valley)
{
    // The helpers do not build on one another, and each that needs chance has a generator of its
    // own, so changing one leaves the layout of the others alone.
    AddWater(valley);
    AddCloudBanks(valley);
    AddGardens(valley);
    AddSkyIsles(valley);
    AddWaterLife(valley);
    AddRainbowsAndGlints(valley);

    // The imp's way home.
    Node& exit = AddRiverside(valley, "Exit", kExitDistance, {0, 0});
    AddModel(exit, "Rock", RockMesh(3.4f, 1), {.Position = {0, -0.25f, 0.6f}});
    AddHellPortal(exit, {.Position = kUp * -0.3f, .Scale = Vec3(1.75f)});
}

void DressHazard(Node& node, HazardKind kind)
{
    switch (kind) {
        case HazardKind::Tower:
            AddPuff(node, kUp * -0.75f, 0.6f);
            // The column starts at the river's surface, below the floor, and is 5 long: the
            // tower's 5.6 less 0.6.
            AddColumn(node, kUp * kRiverLevel, kTowerSize.y - 0.6f, 1.1f);
            break;
        case HazardKind::Fence:
            AddModel(node, "Railings", Mesh::Named("railings", [] { return BuildRailings(Vec2(kFenceSize)); }));
            break;
        case HazardKind::Floater:
            // Its shadow would fall on the water, which shows none.
            SeenFarAs(AddModel(node, "Storm", CloudMesh(), {.Scale = kStormScale},
                               {.Tint = kStormCloud, .Outline = 0.03f, .CastsShadow = false}),
                      CoarseCloudMesh(), kCloudsCoarseBeyond);
            AddModel(node, "Face", Mesh::Named("storm face", BuildStormFace), {.Position = kUp * 0.12f});
            AddGlow(node, {0, -0.8f, -0.5f}, 1.8f, colors::kLemon.WithAlpha(0.6f));
            // Turns the obstacle's own node, so the cloud, its face and its glow shake as one.
            Tween::RotateAroundLocal(node, kForward, 6, 0.9f).Eased(Ease::Shake).Loop();
            break;
    }
}

/// A dawn: rose at the horizon, into which the river melts.
Skybox DawnSky()
{
    Skybox sky = HeavenSky();
    sky.Bottom = Rgb(0xFFD4DC);
    sky.Bands = {0.66f, 0.79f, 1};
    sky.Rays = Rgb(0x906428);
    sky.RaysCenter = {0.5f, 0.7f};
    // The haze starts at 30 and is complete where kSightDistance says all has melted.
    // kCloudsOutlineBeyond relies on that 30.
    sky.HazeDistances = {30, kSightDistance};
    sky.HazeStrength = 1;
    return sky;
}

}  // namespace

const Twin& HeavenTwin()
{
    // Built on the first call and kept until the program ends. The river's entry holds on to a
    // reference to it, so it must not become a temporary.
    static const Twin twin{.Courses = HeavenCourses,
                           .RiverSpeedInFlight = 5,
                           .Flyer = ImpLook(),
                           .Pickup = Money::Gem,
                           .PickupGlow = Rgb(0xFFB0D0, 0.7f),
                           .Foam = Rgb(0xFFFFFF, 0.8f),
                           .Shadow = Rgb(0x1040D0, 0.55f),
                           .Splash = Effect::Splash,
                           .Sky = DawnSky(),
                           .AddSun = AddHeavenSun,
                           .AddValley = AddValley,
                           .DressHazard = DressHazard};
    return twin;
}

}  // namespace game::river_flight
