/*
 * Assembles one meteor: a node at its starting point carries the touch collider, the input handler
 * and the rules, with the rock, fire, glow, splinters and path line added to it. Two clips drive
 * its looks, a looping spin for the flight and a burst that waits for the rules' explode trigger.
 * The clips refer to the parts that they move, so the animator comes last, once all of those
 * exist. The rules receive the crash time, the marker and finally the animator.
 */
#include <array>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/meteor_shower/rules/meteor_tail.h"
#include "game/minigames/meteor_shower/scene/meteor_meshes.h"
#include "game/minigames/meteor_shower/scene/pieces.h"

namespace game::meteor_shower {
namespace {

using engine::Clip;
using engine::Node;
using engine::Vec3;

/// Wider than the rock, so that a hurried thumb still breaks it.
constexpr float kHitRadius = 0.95f;
constexpr float kGlowSize = 1.9f;
constexpr engine::Color kGlow = engine::Rgb(0xFF9A30, 0.85f);
constexpr engine::Color kFlash = engine::Rgb(0xFFF6C8, 1);
constexpr float kSpinSeconds = 1.6f;
constexpr float kFireScale = 1.4f;
constexpr engine::Color kHeat = engine::Rgb(0xFF6A1A, 0.5f);

constexpr engine::LineLook kStreak{.Width = 0.9f, .Color = engine::Rgb(0xFFC040), .Fades = true};
constexpr float kStreakLength = 2.2f;

constexpr engine::LineLook kPath{
    .Width = 0.3f, .Color = engine::Rgb(0xFF3A1A, 0.95f), .DashLength = 0.6f, .DashSpeed = 1.4f};

// The burst.
constexpr float kExplodeSeconds = 0.7f;
constexpr float kSwellSeconds = 0.08f;
constexpr float kSwell = 1.5f;
constexpr float kGoneSeconds = 0.2f;
constexpr float kFlashSeconds = 0.05f;
constexpr float kFadeSeconds = 0.4f;
constexpr float kShardReach = 1.7f;
constexpr float kShardDrop = 1.2f;
/// The ways that the splinters fly, before they fall.
constexpr std::array<Vec3, 7> kShardWays{{{1, 0.6f, 0},
                                          {-1, 0.7f, 0.1f},
                                          {0.4f, 1, -0.5f},
                                          {-0.5f, 0.2f, -1},
                                          {0.7f, -0.3f, 0.8f},
                                          {-0.8f, -0.2f, 0.6f},
                                          {0.1f, 0.9f, 0.9f}}};

Clip Spin(Node& rock)
{
    return Clip(kSpinSeconds)
        .Turn(rock, {{0, Vec3(0)},
                     {kSpinSeconds / 2, {180, 90, 0}, engine::Ease::Linear},
                     {kSpinSeconds, {360, 180, 0}, engine::Ease::Linear}})
        .Loop();
}

/// The rock swells, flashes and flies apart into splinters; its fire goes out, and it no longer stands in the way of
/// taps on the meteors behind it.
Clip Explode(Node& rock, Node& fire, engine::SpriteRenderer& glow, const std::vector<engine::Ref<Node>>& shards,
             engine::Collider& hitArea)
{
    // The tracks start from the look of the flying meteor, the rock at scale 1 and the glow in
    // kGlow, so the burst begins without a jump. The rock reaches 1.5 at 0.08 s and nothing at 0.2
    // s; the glow is palest at 0.05 s and transparent at 0.4 s; the splinters outlast both, until
    // 0.7 s. The event's lambda runs after this function has returned, so it keeps its own Ref to
    // the collider.
    Clip clip(kExplodeSeconds);
    clip.Event(0, [hit = engine::Ref(hitArea)] { hit->SetEnabled(false); })
        .Scale(rock, engine::Keys<float>{{0, 1}, {kSwellSeconds, kSwell}, {kGoneSeconds, 0}})
        .Active(fire, {{0, false}})
        .Tint(glow, glow.Tint, {{0, kGlow}, {kFlashSeconds, kFlash}, {kFadeSeconds, engine::kTransparent}});
    for (std::size_t i = 0; i < shards.size(); ++i) {
        Node& shard = *shards[i];
        // Splinters and ways are paired by index, so there must be no more shards than entries in
        // kShardWays. Normalizing gives them all the same reach: (1, 0.6, 0) becomes about (1.46,
        // 0.87, 0).
        const Vec3 way = glm::normalize(kShardWays[i]) * kShardReach;
        // Halfway through, a splinter is three quarters of the way out; it ends at its full reach
        // less 1.2 of height. The first one passes (1.09, 0.66, 0) and ends at (1.46, -0.33, 0).
        // Its scale stops at 0.3, so it is the Active key that takes it away.
        clip.Active(shard, {{0, true}, {kExplodeSeconds, false}})
            .Position(shard, {{0, Vec3(0)},
                              {kExplodeSeconds / 2, way * 0.75f, engine::Ease::OutQuad},
                              {kExplodeSeconds, way - engine::kUp * kShardDrop, engine::Ease::InQuad}})
            .Turn(shard, {{0, Vec3(0)}, {kExplodeSeconds, Vec3(360, 200, 90 * static_cast<float>(i))}})
            .Scale(shard, engine::Keys<float>{{0, 1.2f}, {kExplodeSeconds, 0.3f}});
    }
    return clip;
}

/// The rock, wrapped in a see-through ball of heat.
Node& AddRock(Node& meteor)
{
    Node& rock = engine::AddModel(meteor, "Rock", RockMesh());
    // The heat is a child of the rock, so it swells and vanishes with the rock's scale keys and
    // needs none of its own.
    engine::AddModel(
        rock, "Heat", HeatMesh(), {},
        {.Shade = engine::Shading::Unlit, .Blend = engine::Blending::Alpha, .Tint = kHeat, .CastsShadow = false});
    return rock;
}

/// Flames on the rock, and a streak behind it back towards where it started.
Node& AddFire(Node& meteor, Vec3 start, engine::Camera& camera)
{
    // Flames and streak share this one node, so that a single Active key in Explode puts both out.
    Node& fire = meteor.AddChild("Fire");
    art::AddEffect(fire, art::Effect::FireTrail, Vec3(0), {.Scale = kFireScale});
    auto& tail = fire.Add<MeteorTail>();
    tail.Line = engine::AddLine(fire, kStreak);
    tail.Line->FacedCamera = camera;
    tail.Start = start;
    tail.Length = kStreakLength;
    return fire;
}

}  // namespace

MeteorShowerMeteors& AddMeteor(Node& parent, const MeteorLayout& layout, Node& marker, engine::Camera& camera)
{
    Node& meteor = parent.AddChild("Meteor", {.Position = layout.Start});
    auto& hitArea = meteor.Add<engine::SphereCollider>(kHitRadius);
    meteor.Add<InputEventHandler>();
    auto& rules = meteor.Add<MeteorShowerMeteors>();
    rules.CrashTime = layout.CrashTime;
    rules.CrashCircle = marker;

    Node& rock = AddRock(meteor);
    Node& fire = AddFire(meteor, layout.Start, camera);
    engine::SpriteRenderer& glow = art::AddGlow(meteor, Vec3(0), kGlowSize, kGlow);
    std::vector<engine::Ref<Node>> shards;
    // One hidden splinter for each way keeps the two lists the same length, as Explode needs; the
    // burst's first keys show them.
    for (std::size_t i = 0; i < kShardWays.size(); ++i) {
        shards.emplace_back(engine::AddModel(meteor, "Shard", ShardMesh()).SetActive(false));
    }

    // Unlike the streak, this line is not under the fire node, so the burst clip leaves it alone.
    engine::LineRenderer& path = engine::AddLine(meteor, kPath);
    path.FacedCamera = camera;

    auto& animator = meteor.Add<engine::Animator>();
    animator.AddState("Flying", Spin(rock))
        .AddTriggeredState(MeteorShowerMeteors::kExplode, Explode(rock, fire, glow, shards, hitArea));
    rules.Animator = animator;
    return rules;
}

}  // namespace game::meteor_shower
