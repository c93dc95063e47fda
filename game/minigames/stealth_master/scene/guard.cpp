/*
 * Builds one patrolling guard and the parts he is caught or met by. AddGuard makes a node for him
 * under the level and hangs on it an imp figure, a body trigger and a radar, then ties them
 * together in a StealthPoliceBehaviour. The radar is two shapes made from the same edge: a flat
 * fan to be seen and an upright volume to be touched. Animate gives the figure its three triggered
 * states, of which "Busted" also shows the mark over his head. Manager is left unset here, and
 * BuildLevel fills it in.
 */
#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/shapes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/minigames/stealth_master/scene/pieces.h"

namespace game::stealth_master {

using namespace engine;

namespace {

constexpr float kGuardScale = 0.9f;
constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.4f;
/// The radar lies just over the flagstones, and its trigger stands as high as the thief.
constexpr float kRadarLift = 0.03f;
constexpr float kRadarHeight = 1.4f;
constexpr int kRadarSides = 14;
constexpr Color kRadarRed = Rgb(0xFF2430);
/// The fan is drawn in white and tinted, so that the alarm can flash it another colour.
constexpr Color kRadarTint = kRadarRed.WithAlpha(0.85f);
/// The alarm's mark springs up over his horns.
constexpr Color kMarkYellow = Rgb(0xFFE040);
constexpr Vec3 kMarkLift{0, 0.5f, 0};
constexpr float kMarkPopSeconds = 0.25f;
constexpr float kMarkSize = 1.8f;

// Share runs from 0 to 1 across the fan and becomes an angle from -kRadarHalfAngle to
// +kRadarHalfAngle: 0.5 gives 0 degrees, straight ahead along the guard's own z. The fan and the
// trigger both take their edge from here, so what is seen and what catches keep the same width and
// range.
Vec3 RadarEdge(float share, float reach)
{
    const float degrees = kRadarHalfAngle * (2 * share - 1);
    return Vec3(SinDegrees(degrees), 0, CosDegrees(degrees)) * reach;
}

/// A fan of red on the floor, faint near the guard and strongest at its rim.
MeshData BuildRadarFan()
{
    return shapes::Sheet(kRadarSides, 4, [](Vec2 uv) {
        // The nearest row stops at 0.02 of the range, so it keeps a little width and does not
        // shrink to a single point.
        const float reach = kRadarRange * std::max(uv.y, 0.02f);
        // The paint is 0.12 at the guard, about 0.23 halfway out, and 0.12 + 0.45 + 0.3 = 0.87 at
        // the rim, where the last term adds a bright border. The material's tint then colours it.
        const float alpha = 0.12f + 0.45f * uv.y * uv.y + (uv.y > 0.93f ? 0.3f : 0);
        return Vertex{.Position = RadarEdge(uv.x, reach), .Paint = {kWhite.WithAlpha(alpha), 0, 0, 1}};
    });
}

/// The fan's room, up to the thief's height: the hull of its corners.
MeshData BuildRadarVolume()
{
    MeshData volume;
    for (int i = 0; i <= kRadarSides; ++i) {
        for (const float y : {0.0f, kRadarHeight}) {
            volume.Vertices.push_back(
                {.Position = RadarEdge(static_cast<float>(i) / kRadarSides, kRadarRange) + kUp * y});
        }
    }
    // The fan's tip, at floor and head height. With the 15 pairs along the rim this makes 32
    // corners.
    for (const float y : {0.0f, kRadarHeight}) {
        volume.Vertices.push_back({.Position = kUp * y});
    }
    // These triangles are no proper surface: they run through the corners in threes so that each
    // corner is used, and the hull gives the shape. Adding 2 to i, and not taking 2 from the
    // unsigned size, keeps the test from wrapping round on a short list.
    for (std::uint32_t i = 0; i + 2 < volume.Vertices.size(); ++i) {
        volume.AddTriangle(i, i + 1, i + 2);
    }
    return volume;
}

/// A fat "!" of glowing yellow, round so that it reads from any side.
MeshData BuildMark()
{
    const Surface yellow = art::Glowing(kMarkYellow, 0.6f);
    MeshData mark = shapes::Lathe({{0, 0.16f}, {0.05f, 0.17f}, {0.09f, 0.5f}, {0.07f, 0.56f}, {0, 0.57f}}, yellow, 12);
    return mark.Add(shapes::Sphere(0.07f, yellow, 10), {.Position = kUp * 0.06f});
}

/// He jabs his trident at the thief and shouts.
art::Choreography Pointing()
{
    constexpr Vec3 kJab{-95, 0, 10};
    return {"Point",
            art::Ending::Stay,
            art::Expression::Angry,
            0,
            {{.Stretch = 0.9f},
             {.Time = 0.15f, .Stretch = 1.12f, .Body = {-8, 0, 0}, .LeftArm = {-30, 0, 70}, .RightArm = kJab},
             {.Time = 0.5f, .Stretch = 1.04f, .Body = {6, 0, 0}, .Head = {-10, 0, 0}, .RightArm = kJab}}};
}

void Animate(art::Figure& figure, Node& guard)
{
    figure.On("Walk", art::Move::Walk).On("Wait", art::Move::Idle);
    Node& mark = AddModel(*figure.HeadTop, "Alarm", Mesh::Named("guard alarm mark", BuildMark), {.Position = kMarkLift},
                          {.Outline = 0.025f, .CastsShadow = false});
    // Hidden until "Busted" switches it on at its first moment.
    mark.SetActive(false);
    Clip point = figure.MakeClip(Pointing());
    // The mark starts thin and tall, overshoots to 1.3 * 1.8 = 2.34 at 0.25 seconds, and settles
    // at 1.8 by 0.45.
    point.Active(mark, {{0, true}})
        .Scale(mark, Keys<Vec3>{{0, Vec3(0.2f, 1.6f, 0.2f) * kMarkSize},
                                {kMarkPopSeconds, Vec3(1.3f * kMarkSize), Ease::OutBack},
                                {0.45f, Vec3(kMarkSize)}});
    // The effects are hung on the level, which is looked up when the clip plays, and not on the
    // guard himself.
    point.Event(0, [head = Ref(figure.HeadTop), root = Ref(guard)] {
        Node& level = *root->Parent();
        art::PlayEffect(level, art::Effect::Hit, head->Position(), {.Scale = 1.2f, .Tint = kRadarRed});
        art::PlayEffect(level, art::Effect::Shockwave, root->Position(), {.Tint = kRadarRed});
    });
    figure.Animator->AddTriggeredState("Busted", point);
}

}  // namespace

StealthPoliceBehaviour& AddGuard(Node& level, const Patrol& patrol, int index)
{
    Node& root = level.AddChild(fmt::format("Guard{}", index), {.Euler = kUp * 180.0f});
    // Kinematic, so that forces and contacts do not push him off his patrol.
    root.Add<RigidBody>().IsKinematic = true;
    art::Figure& figure = art::AddFigure(root, art::ImpLook(0), {.Scale = Vec3(kGuardScale)}, art::Detail::Middle);
    Animate(figure, root);

    Node& body = root.AddChild("Body").SetLayer(kGuardBodyLayer);
    // The capsule is lifted by half its height to stand on the floor. As a trigger it reports the
    // thief but does not block him.
    body.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, kUp * kBodyHeight / 2.0f).IsTrigger = true;

    Node& radar = root.AddChild("Radar", {.Position = kUp * kRadarLift});
    auto& fan = AddModel(radar, "Fan", Mesh::Named("guard radar", BuildRadarFan), {},
                         {.Shade = Shading::Unlit,
                          .Blend = Blending::Alpha,
                          .Tint = kRadarTint,
                          .CastsShadow = false,
                          .IsDoubleSided = true})
                    .Get<MeshRenderer>();
    auto& volume = radar.Add<MeshCollider>(BuildRadarVolume(), true);
    volume.IsTrigger = true;

    auto& police = root.Add<StealthPoliceBehaviour>();
    police.Animator = figure.Animator;
    police.Radar = fan;
    police.RadarCollider = volume;
    police.CurrentIndex = patrol.StartIndex;
    police.Direction = patrol.Direction;
    // The points are children of the level, not of the guard: under him they would move along as
    // he walks.
    for (const Vec2& point : patrol.Points) {
        police.PatrolPoints.emplace_back(
            level.AddChild(fmt::format("Guard{}Point", index), {.Position = OnFloor(point)}));
    }
    // The trigger handler has to sit on the node that holds the volume, to be told of what enters
    // it.
    radar.Add<RadarTrigger>().Police = police;
    return police;
}

}  // namespace game::stealth_master
