/*
 * Sets the scene round the demon and makes the stands that its loose parts hover over. AddAltar
 * lays a hell backdrop, hangs a slowly turning seal behind the podium, and flanks the figure with
 * burning rocks. AddRockStand is called apart from it, through the demon's Twin, once for each
 * loose part of a level. The mesh builders only return geometry, which the two functions then
 * place in the scene.
 */
#include "engine/motion/tween.h"
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/complete_the_figure/scene/pieces.h"

namespace game::complete_the_figure {
namespace {

using namespace engine;
namespace surfaces = art::surfaces;

// Forward points away from the camera, so this lies 1.8 behind the figure, at a height of 1.75 +
// 0.9 = 2.65.
constexpr Vec3 kSealCenter = kPodiumTop + Vec3(0, 0.9f, 1.8f);
constexpr float kSealRadius = 2.45f;
constexpr int kSpikes = 14;
// About 5 degrees a second, slow enough not to draw the eye from the dragging.
constexpr float kSecondsPerTurn = 70;

/// A great spiked disc of dark stone, against which the demon and its pale ghosts stand out.
MeshData BuildSeal()
{
    // The face is turned about the up axis, so it is built lying flat and tipped towards the
    // camera only when it joins the seal.
    MeshData face = shapes::Lathe({{kSealRadius, 0}, {kSealRadius * 0.6f, 0.01f}, {0, 0.02f}}, {}, 40);
    face.Edit([](Vertex& vertex) {
        // Runs from 0 in the middle to 1 at the rim, which fades the paint from the lighter purple
        // to the darker one.
        const float outward = glm::length(vertex.Position) / kSealRadius;
        vertex.Paint = art::Glowing(Lerp(Rgb(0x6A2A86), Rgb(0x220E3C), outward));
    });
    face.Add(shapes::Ring(kSealRadius, 0.2f, surfaces::kBasalt, 42, 6));
    face.Add(shapes::Ring(kSealRadius - 0.3f, 0.035f, surfaces::kEmber, 42, 5), {kUp * 0.05f});

    MeshData seal;
    seal.Add(face, {.Euler = {-90, 0, 0}});
    const MeshData spike = shapes::Cone(0.2f, 0.55f, surfaces::kBone, 10);
    const MeshData stud = shapes::Prism(shapes::PolygonOutline(4, 0.14f), 0.12f, 0.05f, surfaces::kEmber);
    for (int i = 0; i < kSpikes; ++i) {
        // With 14 spikes the step is about 25.7 degrees: spike 0 points straight up and spike 7
        // straight down. The same turn aims the spike and finds its place on the rim.
        const Vec3 turn(0, 0, 360.0f * static_cast<float>(i) / kSpikes);
        const Vec3 outward = FromEuler(turn) * kUp;
        seal.Add(spike, {outward * (kSealRadius + 0.1f), turn});
        seal.Add(stud, {outward * kSealRadius - kForward * 0.18f, turn});
    }
    return seal;
}

/// Red velvet in a golden rim, with its top at the origin.
MeshData BuildCushion()
{
    return MeshData()
        .Add(shapes::Ellipsoid({0.54f, 0.11f, 0.54f}, art::Glowing(art::colors::kRuby, 0.3f), 18), {-kUp * 0.08f})
        .Add(shapes::Ring(0.55f, 0.06f, surfaces::kBrightGold), {-kUp * 0.09f});
}

}  // namespace

void AddAltar(Node& parent)
{
    art::AddHellBackdrop(parent, {.Size = {6, 10}, .HasFloor = false, .HasLandmark = false});
    Node& seal = AddModel(parent, "Seal", Mesh::Named("seal", BuildSeal), {kSealCenter}, {.CastsShadow = false});
    // A full turn ends where it began, so the loop restarts without a visible jump.
    Tween::RotateAroundLocal(seal, kForward, 360, kSecondsPerTurn).Loop();
    art::AddGlow(parent, kSealCenter + kForward, 9.5f, art::colors::kLavaOrange);

    art::AddRock(parent, kPodiumTop, 1.3f, 1);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 torch(side * 2.15f, 1.35f, 0.3f);
        art::AddRock(parent, torch, 0.5f, 2);
        art::AddEffect(parent, art::Effect::Fire, torch, {.Scale = 0.8f});

        art::AddRock(parent, {side * 1.2f, 1.2f, 1.5f}, 1.1f, 5);
    }
}

void AddRockStand(Node& parent, Vec3 top, int variant)
{
    art::AddRock(parent, top - kUp * 0.12f, 0.68f, variant);
    AddModel(parent, "Cushion", Mesh::Named("altar cushion", BuildCushion), {top});
}

}  // namespace game::complete_the_figure
