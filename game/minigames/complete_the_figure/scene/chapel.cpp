/*
 * Sets the scene round the angel and makes the stands that its loose parts hover over. AddChapel
 * puts a heavenly backdrop and a glowing round window behind the podium, then a dais under the
 * figure with wide steps leading down from it. AddMarbleStand is reached through the angel's Twin,
 * once for each loose part of a level, and reuses the same dais at half size.
 */
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/marble.h"
#include "game/minigames/complete_the_figure/scene/pieces.h"

namespace game::complete_the_figure {
namespace {

using namespace engine;
namespace surfaces = art::surfaces;

// Behind the figure, 1.7 further from the camera, at a height of 1.75 + 0.95 = 2.7.
constexpr Vec3 kWindowCenter = kPodiumTop + Vec3(0, 0.95f, 1.7f);
constexpr float kWindowRadius = 2.55f;
/// The radius and the height of each round step below the podium.
constexpr Vec2 kSteps[] = {{1.7f, 1.25f}, {2.15f, 0.55f}, {2.6f, -0.15f}, {3.6f, -0.85f}};
/// Wide enough to be the ground behind every loose part.
constexpr Vec3 kStepStretch{1.55f, 1, 1};
constexpr Color kStairCarpet = Rgb(0x3C6CF0);
constexpr int kPanes = 16;
// Tips a ring that is built lying flat, so that it frames the window face on.
constexpr Pose kUpright{.Euler = {90, 0, 0}};

/// One slice of the glass, pointing up, and darker towards the rim.
MeshData Pane(Color inner, Color outer)
{
    return shapes::Sheet(3, 3, [=](Vec2 uv) {
        // Across the sheet the angle runs from -11.25 to 11.25 degrees, so 16 panes of 22.5
        // degrees close the circle without gaps or overlaps.
        const float angle = (uv.x - 0.5f) * 360 / kPanes;
        // Starting at 0.05 instead of 0 keeps the inner edge from shrinking to a single point.
        return Vertex{.Position = Vec3(SinDegrees(angle), CosDegrees(angle), 0) * Lerp(0.05f, kWindowRadius, uv.y),
                      .Paint = art::Glowing(Lerp(inner, outer, uv.y))};
    });
}

/// A round window of deep blue, against which the angel and its pale ghosts stand out.
MeshData BuildRoseWindow()
{
    MeshData window;
    const MeshData panes[] = {Pane(Rgb(0x62B4FF), Rgb(0x2438C8)), Pane(Rgb(0x7C9CFF), Rgb(0x4634CC))};
    const MeshData star = shapes::Prism(shapes::StarOutline(5, 0.17f, 0.085f), 0.1f, 0.035f, surfaces::kBrightGold);
    const MeshData petal = shapes::Ellipsoid({0.52f, 0.34f, 0.14f}, art::Glowing(kWhite, 0.4f), 10);
    for (int i = 0; i < kPanes; ++i) {
        const Vec3 turn(0, 0, 360.0f * static_cast<float>(i) / kPanes);
        const Vec3 outward = FromEuler(turn) * kUp;
        // The two tints alternate, which needs an even number of panes: with an odd one, the last
        // pane and the first would have the same tint side by side.
        window.Add(panes[i % 2], {.Euler = turn});
        // Petals sit slightly behind the glass and stars in front of it, so the layers don't fight
        // over the same depth.
        window.Add(petal, {outward * (kWindowRadius + 0.14f) + kForward * 0.1f, turn});
        window.Add(star, {outward * (kWindowRadius + 0.02f) - kForward * 0.16f, turn});
    }
    return window.Add(shapes::Ring(kWindowRadius, 0.13f, surfaces::kGold, 48), kUpright);
}

}  // namespace

void AddChapel(Node& parent)
{
    art::AddHeavenBackdrop(parent,
                           {.Center = {0, -1.3f, 0}, .Size = {5.5f, 11}, .HasFloor = false, .HasLandmark = false});
    AddModel(parent, "RoseWindow", Mesh::Named("rose window", BuildRoseWindow), {kWindowCenter},
             {.CastsShadow = false});
    art::AddRays(parent, kWindowCenter + kForward, 10, art::colors::kPaleGold.WithAlpha(0.6f));
    // The dais is placed by its foot, so its height is taken off to bring its top level with the
    // figure's feet.
    art::AddDais(parent, kPodiumTop - kUp * art::kDaisHeight, 1.35f, art::colors::kPink);
    art::AddCloudBank(parent, {-3.2f, 0.75f, 1.5f}, {3.2f, 0.75f, 1.5f}, 0.85f);
    for (const Vec2& step : kSteps) {
        // Stretching only sideways turns the round steps into ovals: the lowest, of radius 3.6,
        // reaches 5.58 to each side, while its depth and height stay as they were.
        art::AddRoundStep(parent, kUp * step.y, step.x, kStairCarpet).SetLocalScale(kStepStretch);
    }
}

void AddMarbleStand(Node& parent, Vec3 top, int variant)
{
    constexpr float kScale = 0.5f;
    // Scaling shrinks the dais towards its foot, so the drop has to use the scaled height. With
    // the full height, the top would end up below the point asked for.
    art::AddDais(parent, top - kUp * (art::kDaisHeight * kScale), 1.28f, art::colors::kPink).SetLocalScale(kScale);
    art::AddPuff(parent, top - kUp * 0.52f, 0.4f, variant);
}

}  // namespace game::complete_the_figure
