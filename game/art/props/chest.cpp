/*
 * Builds a treasure chest from simple shapes and sets it up as a small tree of nodes: the body
 * hangs from the root, and the lid and the hoard from the body, so a hop of the body carries both
 * along. AddChest picks a finish from the money and the grade, and the mesh builders paint the
 * parts with it. The lid's mesh is measured from its hinge, because the clips turn the lid about
 * its own origin. CastPlainShadows is an optional last step on a chest that AddChest has made.
 */
#include "game/art/props/chest.h"

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"

namespace game::art {

using namespace engine;

namespace {

constexpr float kWidth = Chest::kSize.x;
constexpr float kDepth = Chest::kSize.z;
constexpr float kBoxHeight = 0.72f;
constexpr float kLidHeight = Chest::kSize.y - kBoxHeight;
constexpr float kBand = 0.17f;
/// The bands stand out from the planks by this much.
constexpr float kRelief = 0.045f;
// Puts a band's outer edge flush with the chest's side: (1.5 - 0.17) / 2 = 0.665. The straps over
// the planks and the lid stand 0.16 further in, at 0.505.
constexpr float kBandX = (kWidth - kBand) / 2;
/// A wing's unit on screen, in the share of the picture's height, below which it spans less than fifty pixels or so.
constexpr float kSmallWingBelow = 0.05f;

/// What a chest is made of.
struct Finish {
    Surface Planks;
    Surface Bands;
    Surface Lining;
    Surface Jewel;
};

Finish FinishOf(Money money, ChestGrade grade)
{
    // Gold is settled first and ignores the money, which then decides only the ornaments, the
    // hoard and the mesh names. A surface in braces lists colour, gloss, metal and glow, in the
    // order in which Lining passes them on.
    if (grade == ChestGrade::Golden) {
        return {surfaces::kBrightGold, Glossy(colors::kViolet), Matte(Rgb(0xB8501C)), surfaces::kRuby};
    }
    if (money == Money::Coin) {
        return {Glossy(colors::kHeavenBlue), surfaces::kBrightGold, Matte(Rgb(0x3868D8)), {Rgb(0x8CF0FF), 1, 0, 0.4f}};
    }
    return {Glossy(Rgb(0xF03850)), {Rgb(0x7858A8), 0.6f}, Matte(Rgb(0x7C1434)), {colors::kLavaOrange, 1, 0, 0.7f}};
}

/// Four bars around the opening.
MeshData Frame(const Surface& surface)
{
    constexpr float kHeight = 0.14f;
    const MeshData rail = shapes::Box({kWidth + kRelief, kHeight, kBand}, 0.04f, surface);
    MeshData frame;
    frame.Add(rail, {{0, 0, (kDepth + kRelief - kBand) / 2}}).Add(rail, {{0, 0, (kBand - kDepth - kRelief) / 2}});
    return frame.AddMirrored(shapes::Box({kBand, kHeight, kDepth}, 0.04f, surface), {{kBandX + kRelief / 2, 0, 0}});
}

constexpr Color kLiningShade = Rgb(0x24185C);

/// The inside of the box or of the lid, facing up: planks that darken towards the walls, so that an open chest has
/// depth instead of a flat sheet of colour.
MeshData Lining(const Surface& lining)
{
    constexpr int kColumns = 18;
    constexpr int kRows = 8;
    constexpr int kLiningPlanks = 3;
    constexpr float kGroove = 0.22f;
    constexpr float kDeepShade = 0.55f;
    return shapes::Sheet(kColumns, kRows, [&lining](Vec2 uv) {
        // Zero at the walls and 1 in the middle. The walls' shade has faded out once this reaches
        // 0.7, which is 35% of the way across from the nearest side.
        const float edge = 2 * std::min({uv.x, 1 - uv.x, uv.y, 1 - uv.y});
        const float wall = 1 - glm::smoothstep(0.0f, 0.7f, edge);
        // The cosine peaks where uv.y is 0, 1/3, 2/3 and 1, the seams of three planks. The eighth
        // power narrows each peak to a groove.
        const float seam = std::pow(std::abs(CosDegrees(uv.y * 180 * kLiningPlanks)), 8.0f);
        const Color shade = Lerp(lining.Albedo, kLiningShade, kDeepShade * wall + kGroove * seam);
        return Vertex{.Position = {(uv.x - 0.5f) * (kWidth - kBand), 0, (uv.y - 0.5f) * (kDepth - kBand)},
                      .Paint = {shade, lining.Gloss, lining.Metal, lining.Emission}};
    });
}

MeshData Box(const Finish& finish)
{
    constexpr int kPlanks = 3;
    constexpr float kPlankHeight = (kBoxHeight - 0.1f) / kPlanks;
    MeshData box;
    for (int i = 0; i < kPlanks; ++i) {
        box.Add(shapes::Box({kWidth - 2 * kRelief, kPlankHeight, kDepth - 2 * kRelief}, 0.025f, finish.Planks),
                {{0, 0.04f + kPlankHeight * (static_cast<float>(i) + 0.5f), 0}});
    }
    // The planks are solid blocks whose top is at 0.66, so the lining is a sheet laid just above
    // them, at 0.67. The frame rises round it to 0.72, which makes the box look hollow.
    box.Add(Lining(finish.Lining), {{0, kBoxHeight - 0.05f, 0}});
    box.AddMirrored(shapes::Box({kBand, kBoxHeight - 0.1f, kDepth}, 0.04f, finish.Bands),
                    {{kBandX - 0.16f, kBoxHeight / 2 - 0.04f, 0}});
    box.Add(Frame(finish.Bands), {{0, 0.07f, 0}}).Add(Frame(finish.Bands), {{0, kBoxHeight - 0.07f, 0}});

    const std::vector<Vec2> shield{{-0.2f, 0.14f}, {-0.2f, -0.1f}, {0, -0.26f}, {0.2f, -0.1f}, {0.2f, 0.14f}};
    const Vec3 lock(0, kBoxHeight - 0.16f, kDepth / 2 + 0.03f);
    box.Add(shapes::Prism(shield, 0.12f, 0.035f, surfaces::kBrightGold), {lock});
    box.Add(shapes::Ellipsoid({0.06f, 0.06f, 0.015f}, finish.Lining, 10), {lock + Vec3(0, 0.01f, 0.06f)});
    return box.Add(shapes::Box({0.055f, 0.14f, 0.02f}, 0, finish.Lining), {lock + Vec3(0, -0.07f, 0.06f)});
}

/// A half barrel that lies along x.
MeshData Vault(float length, float inset, const Surface& surface, int steps = 10, float bevel = 0.035f)
{
    std::vector<Vec2> arch;
    for (int i = 0; i <= steps; ++i) {
        const float angle = 180.0f * static_cast<float>(i) / static_cast<float>(steps);
        // An inset shrinks the arch in depth and height alike, so the planks, inset by kRelief,
        // lie under the bands, which have none. Without an inset the crown is at 0.05 + 0.48 =
        // 0.53, exactly kLidHeight.
        arch.emplace_back((kDepth / 2 - inset) * CosDegrees(angle), (kLidHeight - 0.05f - inset) * SinDegrees(angle));
    }
    return MeshData().Add(shapes::Prism(arch, length, bevel, surface), {{0, 0.05f, 0}, {0, 90, 0}});
}

// A shadow's texels are wider than the bands and bevels, so plain blocks within the planks cast it as well.
constexpr float kShadowInset = 0.02f;

MeshData BoxShadow()
{
    constexpr float kHeight = kBoxHeight - 0.1f;
    const Vec3 size(kWidth - 2 * kRelief - kShadowInset, kHeight - kShadowInset, kDepth - 2 * kRelief - kShadowInset);
    return MeshData().Add(shapes::Box(size, 0, {}), {{0, 0.04f + kHeight / 2, 0}});
}

MeshData LidShadow()
{
    constexpr int kSteps = 4;
    constexpr float kPlankBevel = 0.035f;
    const MeshData vault = Vault(kWidth - 2 * (kRelief + kPlankBevel), kRelief + kPlankBevel, {}, kSteps, 0);
    // The same shift by half the depth as in Lid: both meshes hang on one node, so the shadow must
    // swing about the same hinge.
    return MeshData().Add(vault, {{0, 0, kDepth / 2}});
}

/// Measured from the hinge.
MeshData Lid(const Finish& finish)
{
    MeshData lid = Vault(kWidth - 2 * kRelief, kRelief, finish.Planks);
    lid.AddMirrored(Vault(kBand, 0, finish.Bands), {{kBandX - 0.16f, 0, 0}});
    lid.Add(Frame(finish.Bands), {{0, 0.07f, 0}});
    lid.Add(Lining(finish.Lining), {{0, 0.03f, 0}, {180, 0, 0}});

    const Pose crest{{0, 0.31f, 0.38f}, {55, 0, 0}};
    lid.Add(shapes::Ring(0.14f, 0.04f, surfaces::kBrightGold, 14, 6), crest);
    lid.Add(shapes::Ellipsoid({0.13f, 0.09f, 0.13f}, finish.Jewel, 12), crest);
    return MeshData().Add(lid, {{0, 0, kDepth / 2}});
}

void AddOrnaments(Node& lid, Money money)
{
    if (money == Money::Gem) {
        const Horns horns = AddHorns(lid);
        horns.Left.SetLocalPose({{-0.62f, 0.33f, kDepth / 2}, {0, 0, 12}});
        horns.Right.SetLocalPose({{0.62f, 0.33f, kDepth / 2}, {0, 0, -12}});
        return;
    }
    // The wings hang from the lid's parent, the body, and stay put when the lid swings up. The
    // horns are children of the lid and go with it.
    for (const float side : {-1.0f, 1.0f}) {
        Node& wing = AddModel(*lid.Parent(), "Wing", WingMesh(WingStyle::Feathered, side < 0),
                              {{side * (kWidth / 2 - 0.06f), 0.5f, 0}, {-12, 0, side * 6}, Vec3(0.48f)},
                              {.Outline = kFigureOutline});
        auto& renderer = wing.Get<MeshRenderer>();
        renderer.MiddleMesh = SmallWingMesh(WingStyle::Feathered, side < 0);
        renderer.MiddleBelow = kSmallWingBelow;
        renderer.ShadowMesh = WingMesh(WingStyle::Feathered, side < 0, Detail::Crowd);
    }
}

}  // namespace

Clip Chest::WaitingClip() const
{
    // Each track begins and ends at rest, so the loop closes without a jump. The shaking of body
    // and lid starts at 1.6 and is over by 2.1. A negative turn about x lifts the lid.
    return Clip(2.4f)
        .Loop()
        .Euler(Body, {{1.6f, {}}, {1.7f, {0, 0, 4}}, {1.82f, {0, 0, -4}}, {1.94f, {0, 0, 3}}, {2.1f, {}}})
        .Scale(Body, {{0, Vec3(1)}, {1.5f, {1.03f, 0.96f, 1.03f}}, {1.75f, {0.98f, 1.05f, 0.98f}}, {2.4f, Vec3(1)}})
        .Euler(Lid, {{1.6f, {}}, {1.75f, {-9, 0, 0}}, {2.1f, {}, Ease::OutBounce}});
}

Clip Chest::OpeningClip() const
{
    // The lid starts at 0.28, while the body is still rising, and its last key is at 0.65. OutBack
    // shoots past its target before it settles, so the lid is already wide open at kOpenAt, 0.1
    // earlier.
    return Clip(0.9f)
        .Position(Body, {{0.22f, {}}, {0.4f, {0, 0.35f, 0}, Ease::OutQuad}, {0.58f, {}, Ease::InQuad}})
        .Scale(Body, {{0, Vec3(1)},
                      {0.2f, {1.15f, 0.75f, 1.15f}},
                      {0.36f, {0.92f, 1.15f, 0.92f}},
                      {0.62f, {1.08f, 0.9f, 1.08f}},
                      {0.9f, Vec3(1), Ease::OutBack}})
        .Euler(Lid, {{0.28f, {}}, {kOpenAt + 0.1f, kOpenLid, Ease::OutBack}});
}

void Chest::CastPlainShadows() const
{
    Body.Get<MeshRenderer>().ShadowMesh = Mesh::Named("chest box shadow", BoxShadow);
    Lid.Get<MeshRenderer>().ShadowMesh = Mesh::Named("chest lid shadow", LidShadow);
}

Chest AddChest(Node& parent, Money money, const Pose& pose, ChestGrade grade)
{
    const std::string kind = money == Money::Coin ? "heaven chest " : "hell chest ";
    const std::string name = grade == ChestGrade::Golden ? "golden " + kind : kind;
    const Finish finish = FinishOf(money, grade);
    const Material outlined{.Outline = kFigureOutline};
    // The hoard's name leaves out the grade, since its mesh depends on the money alone. The box
    // and the lid are named by grade and money, as their finish is.
    const Mesh hoard = Mesh::Named(kind + "hoard", [money] { return BuildHoard(money, {0.54f, 0.26f, 0.27f}, 9); });

    Node& root = parent.AddChild("Chest", pose);
    Node& body = AddModel(root, "Body", Mesh::Named(name + "box", [finish] { return Box(finish); }), {}, outlined);
    Node& lid = AddModel(body, "Lid", Mesh::Named(name + "lid", [finish] { return Lid(finish); }),
                         {{0, kBoxHeight, -kDepth / 2}}, outlined);
    AddOrnaments(lid, money);
    return {root, body, lid, AddModel(body, "Hoard", hoard, {{0, kBoxHeight - 0.06f, 0}}, {.CastsShadow = false})};
}

}  // namespace game::art
