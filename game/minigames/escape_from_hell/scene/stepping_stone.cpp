/*
 * Builds one rock of the crossing and, if it is given a rhythm, the vent, fire and deadly volume
 * on it. The rules know the flame through the triggers "Enable" and "Disule" alone; the two clips
 * made here turn those into light, scale and a collider going on and off. Fire and collider are
 * separate nodes, so that the fire can be seen before it burns and can fade after it has stopped
 * burning.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/pictures.h"
#include "game/art/palette.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/escape_from_hell/scene/pieces.h"

namespace game::escape_from_hell {

using namespace engine;

namespace {

constexpr float kRockRadius = 1;
constexpr float kVentRadius = 0.64f;
/// A little slimmer than it looks, so that a near miss is a miss.
constexpr Vec3 kFlameVolume{1, 2.4f, 0.8f};
constexpr Vec3 kPilotFlame{0.7f, 0.3f, 0.7f};
constexpr Vec3 kFullFlame{1.85f};
constexpr float kFlareSeconds = 0.12f;
constexpr float kDyingSeconds = 0.18f;
constexpr Color kColdCoals = Rgb(0x8E1830);

/// An iron grate with a ring of fangs: this rock bites.
MeshData BuildVent()
{
    constexpr int kFangs = 8;
    MeshData vent;
    vent.Add(shapes::Ring(kVentRadius, 0.1f, art::surfaces::kGold, 20, 6), {kUp * 0.04f});
    for (const float x : {-0.36f, -0.12f, 0.12f, 0.36f}) {
        // Half the chord of the vent's circle at this x, so that the bars end on the ring: at 0.36
        // it is the root of 0.4096 - 0.1296, about 0.53.
        const float reach = glm::sqrt(kVentRadius * kVentRadius - x * x);
        vent.Add(shapes::Rod({{x, 0.05f, -reach}, 0.04f}, {{x, 0.05f, reach}, 0.04f}, art::surfaces::kDarkBasalt, 5));
    }
    const MeshData fang = shapes::Cone(0.1f, 0.3f, art::surfaces::kBone, 7);
    for (int i = 0; i < kFangs; ++i) {
        // Eight fangs stand 45 degrees apart. The same angle serves as their yaw, so each leans
        // the same way as seen from the middle.
        const float degrees = 360.0f * static_cast<float>(i) / kFangs;
        vent.Add(fang, {Vec3(SinDegrees(degrees), 0, CosDegrees(degrees)) * (kVentRadius + 0.1f), {22, degrees, 0}});
    }
    return vent;
}

/// The kit's fire, with a jet up its middle that stands out against the lava.
Node& AddFlame(Node& rock)
{
    Node& flame = rock.AddChild("Flame");
    art::AddEffect(flame, art::Effect::Fire);
    auto& jet = flame.AddChild("Jet", {kUp * 0.2f}).Add<ParticleSystem>();
    jet.PlaysOnEnable = true;
    jet.Style = {.Loops = true,
                 .Prewarms = true,
                 .PerSecond = 22,
                 .ConeDegrees = 5,
                 .Speed = {2.2f, 3},
                 .Lifetime = {0.35f, 0.5f},
                 .FollowsNode = true,
                 .Size = {0.4f, 0.55f},
                 .SizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.1f}},
                 .ColorA = art::colors::kLavaYellow,
                 .Picture = art::pictures::Flame(),
                 .Tallness = 1.6f,
                 .Order = 2};
    // It starts hidden and without size, as the first "Enable" expects to find it.
    return flame.SetLocalScale(0).SetActive(false);
}

Animator& AddFlameObstacle(Node& rock)
{
    AddModel(rock, "Vent", Mesh::Named("flame vent", BuildVent), {}, {.CastsShadow = false});
    const Mesh bed = Mesh::Named("flame vent coals", [] { return shapes::Disc(kVentRadius, art::Glowing(kWhite)); });
    auto& coals = AddModel(rock, "Coals", bed, {kUp * 0.02f}, {.Tint = kColdCoals}).Get<MeshRenderer>();
    Node& flame = AddFlame(rock);
    Node& danger = rock.AddChild("Danger").SetActive(false);
    // The box is raised by half its height, 1.2, so that it stands on the rock instead of reaching
    // down through it.
    danger.Add<BoxCollider>(kFlameVolume, kUp * kFlameVolume.y / 2.0f).IsTrigger = true;

    constexpr float kLit = FlameRhythm::kKindlingSeconds;
    Clip enable(kLit + kFlareSeconds);
    // The flame shows at once, but the collider comes on after the 0.5 s of kindling. This key has
    // to stay tied to kKindlingSeconds, or the warning would no longer match the danger.
    enable.Active(flame, {{0, true}}).Active(danger, {{0, false}, {kLit, true}});
    enable.Tint(coals, coals.Material.Tint, {{0, kColdCoals}, {kLit / 2, art::colors::kLavaYellow}});
    // A pilot flame flares up by 0.15 s and settles by 0.425 s. From 0.5 s, when it can burn, it
    // shoots up to full size within 0.12 s.
    enable.Scale(flame, Keys<Vec3>{{0, Vec3(0)},
                                   {kLit * 0.3f, kPilotFlame * 1.3f},
                                   {kLit * 0.85f, kPilotFlame},
                                   {kLit + kFlareSeconds, kFullFlame, Ease::OutBack}});

    Clip disable(4 * kDyingSeconds);
    // The collider goes off on the first key, while the fire takes another 0.18 s to shrink away,
    // so a dying flame does no harm. The rest of the 0.72 s is for the coals to cool.
    disable.Active(flame, {{0, true}, {kDyingSeconds, false}}).Active(danger, {{0, false}});
    disable.Tint(coals, coals.Material.Tint, {{0, art::colors::kLavaOrange}, {disable.Length(), kColdCoals}});
    disable.Scale(flame, Keys<Vec3>{{0, kFullFlame}, {kDyingSeconds, Vec3(0)}});

    auto& animator = rock.Add<Animator>();
    // An empty clip to begin with, so the rock stays cold until its first trigger.
    return animator.AddState("Waiting", Clip())
        .AddTriggeredState("Enable", enable)
        .AddTriggeredState("Disable", disable);
}

}  // namespace

RocksBehaviour& AddSteppingStone(Node& level, int step, std::optional<FlameRhythm> flame)
{
    constexpr int kShapes = 5;
    // Rocks lie a stride apart, step 2 at z 6.2, and their shapes repeat after five, so step 5
    // looks like step 0.
    Node& node = art::AddRockIsle(level, kForward * kStride * static_cast<float>(step), kRockRadius, step % kShapes);
    auto& rock = node.Add<RocksBehaviour>();
    rock.FlameObstacle = flame;
    // Without a flame the animator stays unset. StartFlameLoop checks FlameObstacle before it
    // starts the timers that use it.
    if (flame) {
        rock.FlameObstacleAnimator = AddFlameObstacle(node);
    }
    return rock;
}

}  // namespace game::escape_from_hell
