/*
 * Builds the scenery along the river and the landing at its end. AddRiver lays the lava, the banks
 * with their rocks and fires, the stalactites and the embers at fixed steps and from fixed seeds,
 * out to kValleyEnd whatever the length of the course. AddLanding stands at the finish of one
 * course instead, and hands back the animator whose Finish trigger sets off the flare.
 */
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/effects/pictures.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/sky.h"
#include "game/minigames/soul_transporter/scene/pieces.h"

namespace game::soul_transporter {
namespace {

using namespace engine;
using namespace art;

constexpr float kCliffStretch = 9;
constexpr float kCliffHeight = 3;
/// The vault that the stalactites hang from.
constexpr float kVaultHeight = 11;
constexpr int kStalactites = 90;
/// Where the bevels of the columns become too thin to show.
constexpr float kPlainBelow = 0.012f;
constexpr float kBeamHeight = 26;
constexpr Vec3 kLandingOffset{0, 0, 1.5f};

/// Hanging cones down both sides of the river, as one mesh: high over the flight, where the land round it may go.
MeshData BuildStalactites()
{
    // The seed is fixed, so the vault comes out the same each time; one draw more or fewer changes
    // the cones after it.
    RandomGenerator random(11);
    MeshData vault;
    for (int i = 0; i < kStalactites; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float length = random.Range(1.5f, 4.5f);
        const Vec3 root{side * random.Range(kBankX - 0.5f, kBankX + 5), kVaultHeight, random.Range(-5.0f, kValleyEnd)};
        const Surface& surface = i % 3 == 0 ? surfaces::kBasalt : surfaces::kDarkBasalt;
        // The half turn about x points the cone down: the longest, 4.5, ends at 6.5, well above
        // the flight at 1.3.
        vault.Add(shapes::Cone(random.Range(0.35f, 0.8f), length, surface, 6), {root, {180, 0, 0}, Vec3(1)});
    }
    return vault;
}

void AddBanks(Node& valley)
{
    // Stretches of 9 from -10 begin last at 242 and end at 251, just past the valley's end.
    for (float z = -10; z < kValleyEnd; z += kCliffStretch) {
        PlainFromAfar(AddCliff(valley, {-kBankX, 0, z + kCliffStretch}, {-kBankX, 0, z}, kCliffHeight), kPlainBelow);
        PlainFromAfar(AddCliff(valley, {kBankX, 0, z}, {kBankX, 0, z + kCliffStretch}, kCliffHeight), kPlainBelow);
    }
    RandomGenerator random(7);
    for (float z = 4; z < kValleyEnd; z += 7) {
        const float side = random.Chance(0.5f) ? -1.0f : 1.0f;
        const Vec3 top{side * random.Range(kBankX - 1.4f, kBankX - 0.6f), -0.25f, z};
        PlainFromAfar(AddRock(valley, top, random.Range(0.35f, 0.6f), static_cast<int>(z)), kPlainBelow);
        // Steps of 7 move the remainder on by one, so every third rock burns, the first at z 18.
        if (static_cast<int>(z) % 3 == 0) {
            AddEffect(valley, Effect::Fire, top + kUp * 0.05f, {.Scale = 0.9f});
        }
    }
}

}  // namespace

void AddRiver(Node& valley)
{
    AddLavaSea(valley, {0, 0, kValleyEnd / 2});
    AddBanks(valley);
    AddModel(valley, "Stalactites", Mesh::Named("stalactites", BuildStalactites), {}, {.CastsShadow = false});
    // Each box of embers is as long as the step, 24, so change both together.
    for (float z = 10; z < kValleyEnd; z += 24) {
        AddEmbers(valley, {0, 2.5f, z}, {8, 4, 24}, 30);
    }
}

Animator& AddLanding(Node& level, float finishZ)
{
    Node& landing = level.AddChild("Landing", {.Position = kForward * finishZ + kLandingOffset});
    AddRockFloor(landing, Vec3(0), {7, 5});
    // The offset is taken back here and for the glow: with the finish at 100 the landing lies at
    // 101.5, but the light stands at 100. Half its height up, the beam has its foot on the
    // landing.
    Node& beam = landing.AddChild("Beam", {.Position = {0, kBeamHeight / 2, -kLandingOffset.z}});
    auto& light = beam.Add<SpriteRenderer>();
    light.Picture = pictures::Glow();
    light.Blend = Blending::Screen;
    light.Size = {2.2f, kBeamHeight};
    light.Tint = kSoulLight.WithAlpha(0.55f);
    AddGlow(landing, {0, 1.5f, -kLandingOffset.z}, 6, kSoulLight.WithAlpha(0.5f));

    constexpr float kFlareSeconds = 0.8f;
    Clip waiting;
    Clip flare(kFlareSeconds);
    // Only the width grows, overshooting 2.4 before it settles.
    flare.Stretch(beam, {{0, Vec3(1)}, {kFlareSeconds, {2.4f, 1, 1}, Ease::OutBack}}).Event(0, [&landing] {
        const Vec3 under = landing.Position() - kForward * kLandingOffset.z;
        PlayEffect(landing, Effect::HolyBeam, under + kUp * 0.2f, {.Scale = 1.6f});
        PlayEffect(landing, Effect::Confetti, under + kUp * 2.5f, {.Scale = 1.2f});
    });
    return landing.Add<Animator>().AddState("Waiting", waiting).AddTriggeredState("Finish", flare);
}

}  // namespace game::soul_transporter
