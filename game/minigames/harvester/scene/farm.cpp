#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/harvester/scene/pieces.h"

namespace game::harvester {
namespace {

using namespace engine;
using namespace art;

/// The field is laid in strips of this length, so that only those in sight are drawn.
constexpr float kStripLength = 8;
constexpr float kFieldStart = -8;
constexpr float kFenceX = kFieldHalfWidth + 0.22f;
constexpr Color kSoil = Rgb(0x8C4860);
constexpr Color kFurrow = Rgb(0x54244C);
constexpr Color kPumpkin = Rgb(0xFF8A1E);
/// The share of the picture's height that a unit takes up some 20 units from the camera. Beyond that a column's bevel
/// or a knob of the fence is three pixels wide or less, and the plain build reads the same.
constexpr float kPlainBelow = 0.05f;
/// The props on the rocks are larger, and their facets would show on the turns of a robe or a pumpkin: they change only
/// some forty units away, deep in the haze.
constexpr float kPropsPlainBelow = 0.025f;

/// What is seen from afar is built with fewer sides: the field is long, and most of what lines it is far down it.
enum class Finish { Full, Plain };

/// The sides of a round part, by its finish.
int SidesOf(Finish finish, int full)
{
    constexpr float kPlainShare = 0.7f;
    return finish == Finish::Plain ? FewerSides(full, kPlainShare) : full;
}

/// Draws a mesh that changes to its plain build while one unit of it takes up less than `below` of the picture's
/// height.
Node& AddFinished(Node& parent, const std::string& name, const std::string& key, MeshData (*build)(Finish), float below,
                  const Pose& pose, const Material& material)
{
    Node& model = AddModel(parent, name, Mesh::Named(key, [build] { return build(Finish::Full); }), pose, material);
    auto& renderer = model.Get<MeshRenderer>();
    renderer.DistantMesh = Mesh::Named("plain " + key, [build] { return build(Finish::Plain); });
    renderer.DistantBelow = below;
    return model;
}

/// Ploughed soil on a bed of basalt, between two fences of bones.
MeshData BuildStrip(Finish finish)
{
    constexpr int kRidges = 9;
    constexpr int kPosts = 4;
    MeshData strip = shapes::Sheet(2 * kRidges, 1, [](Vec2 uv) {
        const float depth = 0.5f + 0.5f * CosDegrees(uv.x * 360 * kRidges);
        return Vertex{.Position = {(uv.x * 2 - 1) * kFieldHalfWidth, -0.08f * depth, (uv.y - 0.5f) * kStripLength},
                      .Paint = Matte(Lerp(kSoil, kFurrow, depth))};
    });
    strip.AddMirrored(shapes::Box({0.6f, 1, kStripLength + 0.1f}, 0.08f, surfaces::kBasalt),
                      {.Position = {kFenceX, -0.42f, 0}});

    const MeshData knob = shapes::Sphere(0.13f, surfaces::kBone, SidesOf(finish, 6));
    MeshData post = shapes::Rod({Vec3(0), 0.11f}, {kUp * 0.85f, 0.08f}, surfaces::kBone, SidesOf(finish, 6));
    post.Add(knob, {.Position = {0.07f, 0.9f, 0}});
    post.Add(knob, {.Position = {-0.07f, 0.9f, 0}});
    for (int i = 0; i < kPosts; ++i) {
        strip.AddMirrored(post, {.Position = {kFenceX, 0, (static_cast<float>(i) / kPosts - 0.5f) * kStripLength}});
    }
    const Vec3 end = kForward * kStripLength / 2.0f;
    return strip.AddMirrored(shapes::Rod({-end, 0.055f}, {end, 0.055f}, surfaces::kBone, SidesOf(finish, 5)),
                             {.Position = {kFenceX, 0.58f, 0}});
}

/// A carved pumpkin that grins towards -z.
MeshData BuildPumpkin(Finish finish)
{
    const int lobeSides = SidesOf(finish, 10);
    MeshData pumpkin;
    for (const float degrees : {30.0f, 90.0f, 150.0f}) {
        pumpkin.Add(shapes::Ellipsoid({0.36f, 0.45f, 0.58f}, Glowing(kPumpkin, 0.25f), lobeSides),
                    {.Euler = {0, degrees, 0}});
    }
    pumpkin.Add(shapes::Rod({kUp * 0.4f, 0.09f}, {{0.08f, 0.62f, 0}, 0.06f}, Matte(colors::kLeaf), SidesOf(finish, 5)));
    const Surface candle = Glowing(colors::kLavaYellow);
    pumpkin.AddMirrored(shapes::Prism(shapes::PolygonOutline(3, 0.14f), 0.16f, 0, candle),
                        {{0.21f, 0.13f, -0.48f}, {12, -10, 12}});
    const std::vector<Vec2> grin{{-0.32f, 0},    {-0.18f, -0.18f}, {0.18f, -0.18f}, {0.32f, 0},
                                 {0.1f, -0.07f}, {0, 0},           {-0.1f, -0.07f}};
    return pumpkin.Add(shapes::Prism(grin, 0.2f, 0, candle), {.Position = {0, -0.07f, -0.47f}});
}

MeshData BuildScarecrow(Finish finish)
{
    const auto sides = [finish](int full) { return SidesOf(finish, full); };
    MeshData scarecrow = shapes::Rod({Vec3(0), 0.07f}, {kUp * 2.0f, 0.07f}, surfaces::kDarkWood, sides(5));
    scarecrow.Add(shapes::Rod({{-0.95f, 1.6f, 0}, 0.06f}, {{0.95f, 1.7f, 0}, 0.06f}, surfaces::kWood, sides(5)));
    scarecrow.Add(shapes::Rod({{-0.62f, 1.6f, 0}, 0.17f}, {{0.62f, 1.68f, 0}, 0.17f}, Matte(colors::kMint), sides(6)));
    scarecrow.Add(shapes::Lathe({{0.52f, 0.65f}, {0.3f, 1.3f}, {0.26f, 1.8f}}, Matte(colors::kMint), sides(8)));
    scarecrow.Add(BuildPumpkin(finish), {kUp * 2.15f, {10, 0, 8}, Vec3(0.85f)});
    return scarecrow.Add(shapes::Lathe({{0.68f, 0}, {0.32f, 0.1f}, {0, 0.85f}}, Matte(colors::kViolet), sides(10)),
                         {kUp * 2.45f, {14, 0, 10}});
}

/// For rocks out in the lava: their shadows fall on the lava, which shows none, or darken a lower column beside them a
/// little, and are not worth drawing the rocks a second time for. Most of them lie far down the field, and drop their
/// bevels there.
void CastNoShadow(Node& rocks)
{
    for (const Ref<MeshRenderer>& renderer : rocks.FindAllInChildren<MeshRenderer>()) {
        renderer->Material.CastsShadow = false;
    }
    PlainFromAfar(rocks, kPlainBelow);
}

/// Rocks in the moat, which carry a scarecrow, a pumpkin or a fire in turn.
void AddVerge(Node& farm, int index, Vec3 top)
{
    CastNoShadow(AddRockIsle(farm, top, 0.8f, index % 2));
    const float turn = top.x < 0 ? -20.0f : 20.0f;
    if (index % 3 == 0) {
        AddFinished(farm, "Scarecrow", "scarecrow", BuildScarecrow, kPropsPlainBelow, {top, {0, turn, 0}},
                    {.CastsShadow = false});
    } else if (index % 3 == 1) {
        AddFinished(farm, "Pumpkin", "pumpkin", BuildPumpkin, kPropsPlainBelow,
                    {top + kUp * 0.55f, {15, turn, 0}, Vec3(1.3f)}, {.CastsShadow = false});
    } else {
        AddEffect(farm, Effect::Fire, top, {.Scale = 1.3f});
    }
}

/// A chequered line across the field.
MeshData BuildFinishLine()
{
    constexpr int kColumns = 10;
    constexpr float kSquare = 2 * kFieldHalfWidth / kColumns;
    MeshData line;
    for (int i = 0; i < 2 * kColumns; ++i) {
        const glm::ivec2 cell(i % kColumns, i / kColumns);
        const Vec2 place = (Vec2(cell) + 0.5f) * kSquare;
        const Surface paint = Glowing((cell.x + cell.y) % 2 == 0 ? kWhite : colors::kHellInk, 0.5f);
        line.Add(shapes::Quad(Vec2(kSquare), paint), {{place.x - kFieldHalfWidth, 0, place.y}, {90, 0, 0}});
    }
    return line;
}

void AddYard(Node& farm)
{
    AddModel(farm, "FinishLine", Mesh::Named("chequered line", BuildFinishLine),
             {.Position = {0, 0.04f, kFinishZ - 3.4f}}, {.CastsShadow = false});
    AddRockFloor(farm, kYard + kUp * 0.01f, {7, 13});
    for (const float side : {-1.0f, 1.0f}) {
        AddModel(farm, "Pumpkin", Mesh::Named("pumpkin", [] { return BuildPumpkin(Finish::Full); }),
                 {kYard + Vec3(side * 3.1f, 0.5f, -1.5f), {10, side * 20, 0}, Vec3(1.15f)});
        AddSack(farm, Money::Gem, {kYard + Vec3(side * 3.1f, 0, 3.2f), {0, 180 + side * 15, 0}, Vec3(1.2f)});
        AddRock(farm, kYard + Vec3(side * 3.2f, 0.6f, -4.6f), 0.5f);
        AddEffect(farm, Effect::Fire, kYard + Vec3(side * 3.2f, 0.6f, -4.6f), {.Scale = 1.3f});
    }
}

}  // namespace

void AddFarm(Node& parent)
{
    Node& farm = parent.AddChild("Farm");
    farm.Add<Scenery>();
    AddLavaSea(farm, kForward * kFinishZ / 2.0f);
    int index = 0;
    for (float z = kFieldStart; z < kFinishZ; z += kStripLength, ++index) {
        AddFinished(farm, "Strip", "field strip", BuildStrip, kPlainBelow, {.Position = kForward * z},
                    {.CastsShadow = false});
        AddVerge(farm, index, {-4.9f, 0.1f, z + 1});
        AddVerge(farm, index + 1, {4.9f, 0.1f, z + 1 + kStripLength / 2});
        if (index % 2 == 0) {
            AddEmbers(farm, {0, 1.5f, z + kStripLength}, {11, 3, 2 * kStripLength}, 26);
        }
    }

    const Vec3 near(7, 0, 8);
    const Vec3 far(7, 0, kYard.z + 12);
    const Vec3 mirror(-1, 1, 1);
    CastNoShadow(AddCliff(farm, near, far, 2.4f));
    CastNoShadow(AddCliff(farm, far * mirror, near * mirror, 2.4f));
    AddYard(farm);
    AddSpires(farm, kYard + Vec3(-18, 0, 19), kYard + Vec3(18, 0, 19));
}

}  // namespace game::harvester
