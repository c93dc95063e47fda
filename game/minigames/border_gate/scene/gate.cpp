/*
 * Builds the two ways that a soul can leave by: the hell gate in the platform, and a glow above
 * for heaven. Both functions return a controller component, whose link to the
 * BorderHeavenController BuildPost sets afterwards. The gate's root stands at the height of the
 * platform's top, so y = 0 in its meshes is that surface and -kTop the floor.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/liquids.h"
#include "game/minigames/border_gate/rules/destinations.h"
#include "game/minigames/border_gate/scene/pieces.h"

namespace game::border_gate {
namespace {

using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;
namespace surfaces = art::surfaces;

constexpr float kTop = kExaminationSpot.y;
constexpr float kHoleRadius = 0.95f;
constexpr float kRimRadius = 1.4f;
constexpr float kPanelThickness = 0.07f;
constexpr int kSides = 36;
constexpr Vec3 kHeavenGlowPlace{0, 3.2f, -2.2f};

MeshData Rim()
{
    // Radius and height of each corner, from the foot of the outer wall up over the bevelled edge,
    // across the top and down the hole's wall.
    const std::vector<Vec2> profile{{kRimRadius, -kTop},      {kRimRadius, -0.08f},  {kRimRadius - 0.08f, 0},
                                    {kHoleRadius + 0.04f, 0}, {kHoleRadius, -0.04f}, {kHoleRadius, -kTop}};
    MeshData rim = shapes::Lathe(profile, surfaces::kMarble, kSides);
    rim.Add(shapes::Ring(kHoleRadius + 0.03f, 0.045f, surfaces::kGold, kSides, 6));
    rim.Add(shapes::Ring(kRimRadius, 0.07f, surfaces::kGold, kSides, 6), {.Position = {0, -kTop + 0.08f, 0}});
    return rim;
}

/// Half of the gate, hinged along the middle of the hole's edge on its own side and reaching along +x.
MeshData Panel()
{
    std::vector<Vec2> outline;
    // Steps of 10 degrees give half a circle: (0.95, 0.95) at 0, the hinge (0, 0) at 90 and (0.95,
    // -0.95) at 180. kSides must stay even, or the last step stops short of 180.
    for (int i = 0; i <= kSides / 2; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / kSides;
        outline.push_back(kHoleRadius * Vec2(1 - engine::SinDegrees(angle), engine::CosDegrees(angle)));
    }
    MeshData panel;
    panel.Add(shapes::Prism(outline, kPanelThickness, 0.02f, art::Matte(art::colors::kRuby)),
              {.Position = {0, -kPanelThickness / 2, 0}, .Euler = {90, 0, 0}});
    // The gold strip covers x from 0.89 to 0.95, just inside the straight edge, so the strips of
    // the two closed panels meet without overlapping.
    panel.Add(shapes::Box({0.06f, kPanelThickness + 0.03f, 2 * kHoleRadius}, 0.015f, surfaces::kGold),
              {.Position = {kHoleRadius - 0.03f, -kPanelThickness / 2, 0}});
    return panel;
}

}  // namespace

HellController& AddHellGate(Node& parent)
{
    Node& root = parent.AddChild("HellGate", {.Position = kExaminationSpot});
    AddModel(root, "Rim", Mesh::Named("border/rim", Rim));
    AddModel(root, "Lava", Mesh::Named("border/lava", [] { return shapes::Disc(kHoleRadius, {}); }),
             {.Position = {0, -kTop + 0.05f, 0}}, art::LavaMaterial(3));

    HellController& gate = root.Add<HellController>();
    const Mesh panel = Mesh::Named("border/panel", Panel);
    gate.Panel1 = AddModel(root, "Panel1", panel, {.Position = {-kHoleRadius, 0, 0}});
    // Turned half round, the same mesh reaches towards -x, so both straight edges meet at x = 0
    // while each node's origin stays on its hinge.
    gate.Panel2 = AddModel(root, "Panel2", panel, {.Position = {kHoleRadius, 0, 0}, .Euler = {0, 180, 0}});
    gate.HellFireAnimator = art::AddFireFlare(root);
    return gate;
}

HeavenController& AddHeavenWay(Node& parent)
{
    Node& way = parent.AddChild("HeavenWay");
    art::AddGlow(way, kHeavenGlowPlace, 3.5f, art::colors::kHolyLight);
    return way.Add<HeavenController>();
}

}  // namespace game::border_gate
