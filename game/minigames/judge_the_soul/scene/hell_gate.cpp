/*
 * Builds the platform under the judged soul: a stone rim with gold trim, a disc of lava low inside
 * it, and two hinged half discs that close the hole. The mesh builders work in heights measured
 * from the top of the closed panels, so the parts meet without further offsets. AddHellGate hangs
 * the models, the lamp and the fires under one node at the judgement spot, then hands the moving
 * and glowing ones to the HellGateController; nothing here animates them. The lamp and the small
 * fire start off.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/scenery/liquids.h"
#include "game/minigames/judge_the_soul/rules/hell_gate_controller.h"
#include "game/minigames/judge_the_soul/scene/pieces.h"

namespace game::judge_the_soul {
namespace {

using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;
namespace surfaces = art::surfaces;

// Heights are from the top of the trapdoor.
constexpr float kFloor = -kJudgementSpot.y;
// Just above the floor: -0.42 + 0.08 = -0.34.
constexpr float kLavaHeight = kFloor + 0.08f;
constexpr float kHoleRadius = 1.05f;
constexpr float kRimRadius = 1.42f;
constexpr float kPanelThickness = 0.08f;
// Keep this even: Panel takes kSides / 2 whole steps to sweep exactly 180 degrees.
constexpr int kSides = 36;
constexpr int kStuds = 12;
constexpr int kFlames = 5;

// Under the panels and still inside the hole, 0.9 from the axis where the wall is at 1.05.
constexpr Vec3 kLampPlace{0, -0.1f, -0.9f};
constexpr float kLampRange = 3.2f;

Vec3 OnCircle(int index, int count, float radius, float height)
{
    // The half step keeps every point off angle 0, which is straight towards +z: five flames stand
    // at 36, 108, 180, 252 and 324 degrees.
    const float angle = 360.0f * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    return {engine::SinDegrees(angle) * radius, height, engine::CosDegrees(angle) * radius};
}

MeshData Rim(const engine::Surface& stone)
{
    // Goes up the outer wall, over a bevel, across the flat top at height 0 and down the inside of
    // the hole.
    const std::vector<Vec2> profile{{kRimRadius, kFloor},     {kRimRadius, -0.1f},   {kRimRadius - 0.1f, 0},
                                    {kHoleRadius + 0.04f, 0}, {kHoleRadius, -0.04f}, {kHoleRadius, kFloor}};
    MeshData rim = shapes::Lathe(profile, stone, kSides);
    rim.Add(shapes::Ring(kHoleRadius + 0.03f, 0.045f, surfaces::kGold, kSides, 6));
    rim.Add(shapes::Ring(kRimRadius, 0.1f, surfaces::kGold, kSides, 6), {.Position = {0, kFloor + 0.1f, 0}});
    const MeshData stud = shapes::Sphere(0.06f, surfaces::kGold, 7);
    for (int i = 0; i < kStuds; ++i) {
        // Radius 1.24 lies on the flat top, which runs from 1.09 to 1.32.
        rim.Add(stud, {.Position = OnCircle(i, kStuds, kHoleRadius + 0.19f, 0)});
    }
    return rim;
}

/// Half a disc, hinged at the middle of its curve.
MeshData Panel(engine::Color paint)
{
    std::vector<Vec2> outline;
    for (int i = 0; i <= kSides / 2; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kSides;
        // The origin is the hinge: i = 9 gives (0, 0), while i = 0 and i = 18 give the ends of the
        // straight edge at x = kHoleRadius.
        outline.push_back(kHoleRadius * Vec2(1 - engine::SinDegrees(angle), engine::CosDegrees(angle)));
    }
    MeshData panel;
    panel.Add(shapes::Prism(outline, kPanelThickness, 0.02f, art::Matte(paint)),
              {.Position = {0, -kPanelThickness / 2, 0}, .Euler = {90, 0, 0}});
    panel.Add(shapes::Box({0.07f, kPanelThickness + 0.03f, 2 * kHoleRadius}, 0.015f, surfaces::kGold),
              {.Position = {kHoleRadius - 0.04f, -kPanelThickness / 2, 0}});
    for (const float z : {-0.42f, 0.42f}) {
        panel.Add(shapes::Box({0.55f, 0.03f, 0.12f}, 0.012f, surfaces::kGold), {.Position = {0.36f, 0, z}});
    }
    return panel;
}

/// Flames round the edge of the hole, where they leave the soul's face free.
engine::ParticleSystem& AddSmallFire(Node& gate)
{
    // The flames are children of this node, so switching it on or off does the same to all of
    // them.
    Node& fire = gate.AddChild("SmallFire").SetActive(false);
    for (int i = 0; i < kFlames; ++i) {
        art::AddEffect(fire, art::Effect::Fire, OnCircle(i, kFlames, kHoleRadius * 0.8f, kLavaHeight), {.Scale = 0.6f});
    }
    return fire.Add<engine::ParticleSystem>();
}

}  // namespace

HellGateController& AddHellGate(Node& parent, bool inHeaven, engine::Light& sun)
{
    const std::string side = inHeaven ? "heaven" : "hell";
    const engine::Surface stone = inHeaven ? surfaces::kMarble : surfaces::kDarkBasalt;
    const engine::Color paint = inHeaven ? art::colors::kHeavenBlue : art::colors::kViolet;
    // The name carries the side because the paint differs; the lava is alike on both sides and
    // shares one name.
    const Mesh panel = Mesh::Named("judge/panel/" + side, [paint] { return Panel(paint); });
    const Mesh lava = Mesh::Named("judge/lava", [] { return shapes::Disc(kHoleRadius, {}); });

    Node& root = parent.AddChild("HellGate", {.Position = kJudgementSpot});
    AddModel(root, "Rim", Mesh::Named("judge/rim/" + side, [stone] { return Rim(stone); }));
    AddModel(root, "Lava", lava, {.Position = {0, kLavaHeight, 0}}, art::LavaMaterial(3));

    engine::Light& lamp = root.AddChild("HellLight", {.Position = kLampPlace}).Add<engine::Light>();
    lamp.Tint = art::colors::kLavaRed;
    lamp.Intensity = 0;
    lamp.Range = kLampRange;

    HellGateController& gate = root.Add<HellGateController>();
    // Each hinge sits on the hole's edge, so this panel's straight edge, kHoleRadius further on,
    // comes to the centre line. The second panel is the same mesh turned round.
    gate.Panel1 = AddModel(root, "Panel1", panel, {.Position = {-kHoleRadius, 0, 0}});
    gate.Panel2 = AddModel(root, "Panel2", panel,
                           {.Position = {kHoleRadius, 0, 0}, .Euler = {0, HellGateController::kPanel2Yaw, 0}});
    gate.HellLight = lamp;
    gate.SceneLight = sun;
    gate.SmallFire = AddSmallFire(root);
    gate.HellFireAnimator = art::AddFireFlare(root);
    return gate;
}

}  // namespace game::judge_the_soul
