/*
 * Builds the thief: a root that the rules move along z, with his body and collider, and under it a
 * figure that is dressed up and animated. Travel and show are kept apart: the rules' tween carries
 * the root from rock to rock, while the clips here lift, turn and squash the figure. They meet in
 * the trigger names "Move1", "Move2", "Success" and "Fail", and in the length of a hop, which
 * AddThief passes on to Animate.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/shapes.h"
#include "game/art/characters/face_painter.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/props/treasure.h"
#include "game/minigames/escape_from_hell/scene/pieces.h"

namespace game::escape_from_hell {

using namespace engine;
using art::Effect;
using art::Posture;

namespace {

constexpr float kThiefScale = 1.15f;
constexpr float kThiefRadius = 0.3f;
// He waits half turned to the player, and leaps in profile.
constexpr float kWaitingYaw = 142;
constexpr float kLeapingYaw = 85;
constexpr float kHopHeight = 0.95f;
constexpr float kSettlingSeconds = 0.22f;
constexpr Color kStripe = Rgb(0x2C3C9C);
constexpr Color kSoot = Rgb(0x38183A, 0.42f);
constexpr Vec3 kArmsUp{15, -20, 122};

constexpr art::Look kThiefLook{.Trim = kStripe,
                               .HairColor = Rgb(0xF58238),
                               .Hair = art::HairStyle::Fringe,
                               .Hat = art::Headwear::Beanie,
                               .HatColor = Rgb(0x24C8C8),
                               .Mood = art::Expression::Sly};

MeshData BuildMask()
{
    art::FacePainter painter(art::Detail::Hero);
    for (const float side : {-1.0f, 1.0f}) {
        painter.Oval({side * 0.235f, -0.02f}, {0.255f, 0.195f}, kStripe, 1);
        painter.Oval({side * 0.225f, -0.03f}, {0.14f, 0.15f}, Rgb(0xFFFBEA), 2);
    }
    return painter.Finish();
}

/// Bands just outside the robe.
MeshData BuildStripes()
{
    MeshData stripes = shapes::Lathe({{0.458f, 0.32f}, {0.435f, 0.41f}}, art::Matte(kStripe));
    stripes.Add(shapes::Lathe({{0.408f, 0.5f}, {0.376f, 0.59f}}, art::Matte(kStripe)));
    return stripes.Add(shapes::Lathe({{0.342f, 0.68f}, {0.31f, 0.76f}}, art::Matte(kStripe)));
}

void Disguise(art::Figure& figure)
{
    // Mask, stripes and sack hang on the head, torso and back, so they follow those parts through
    // each posture.
    AddModel(*figure.Head->Find("Skull"), "Mask", Mesh::Named("thief mask", BuildMask), {}, {.CastsShadow = false});
    AddModel(*figure.Body->Find("Torso"), "Stripes", Mesh::Named("thief stripes", BuildStripes), {},
             {.CastsShadow = false});
    art::AddSack(*figure.Back, art::Money::Gem, {{0.42f, -0.42f, -0.3f}, {0, 50, -16}, Vec3(0.92f)});
}

/// From a crouch through a posture in the air to a squashed landing, turning on the way by `spin` degrees.
Clip Hop(art::Figure& figure, float seconds, Posture air, float spin)
{
    // For a hop of 0.6 s the top comes at 0.288 s, touchdown at 0.57 s, the squash at 0.64 s and
    // the end at 0.82 s. The clip thus outlasts the travel by kSettlingSeconds. A hurried hop
    // doubles the animator's speed, which keeps the leap roughly in step with the shortened
    // travel.
    air.Time = seconds * 0.48f;
    air.Lift = kHopHeight;
    air.Arrival = Ease::OutQuad;
    const float landing = seconds * 0.95f;
    const art::Choreography hop{
        "Hop",
        art::Ending::BackToIdle,
        art::Expression::Happy,
        0,
        {{.Stretch = 0.8f},
         air,
         {.Time = landing, .Stretch = 1.06f, .LeftArm = kArmsUp, .RightArm = kArmsUp, .Arrival = Ease::InQuad},
         {.Time = landing + 0.07f, .Stretch = 0.76f, .Head = {8, 0, 0}, .Arrival = Ease::OutQuad},
         {.Time = seconds + kSettlingSeconds}}};

    // With no spin he turns from 142 to 85 degrees and back. With -360 he passes -95 in the air
    // and lands at -218, which looks the same as 142, so the jump between the two keys at landing
    // is not seen.
    const Vec3 waiting = kUp * kWaitingYaw;
    // A whole turn is taken back at a stroke, or blending into the next clip would unwind it.
    return figure.MakeClip(hop)
        .Euler(figure.Node(), {{0, waiting},
                               {air.Time, kUp * (kLeapingYaw + spin / 2)},
                               {landing, waiting + kUp * spin},
                               {landing, waiting}})
        .Event(landing, [body = Ref(figure.Node())] {
            // Two nodes up from the figure is the level. Played there, the puff stays on the rock
            // and does not ride along on the next hop.
            art::PlayEffect(*body->Parent()->Parent(), Effect::Puff, body->Position(),
                            {.Scale = 0.65f, .Tint = Rgb(0xC8B4F0)});
        });
}

/// Shoots up out of the fire, and comes down black and dazed.
Clip Scorched(art::Figure& figure)
{
    constexpr Vec3 kKicking{-60, 0, 25};
    // Any higher, and his head would shoot up under the HUD's key slots.
    constexpr float kShotUp = 1.25f;
    // Starts from the ordinary faint and changes its second posture into the shot upwards, then
    // delays and bends the last one. The faint must have at least two postures, or at() throws.
    art::Choreography scorched = art::ChoreographyOf(art::Move::Faint);
    scorched.Postures.at(1) = {.Time = 0.35f,
                               .Lift = kShotUp,
                               .Stretch = 1.2f,
                               .LeftArm = kArmsUp,
                               .RightArm = kArmsUp,
                               .LeftLeg = kKicking,
                               .RightLeg = kKicking,
                               .Arrival = Ease::OutCubic};
    scorched.Postures.back().Time = 1.1f;
    // One axis of the body and one of the head are changed here; the rest of the faint's final
    // posture stands.
    scorched.Postures.back().Body.x = -42;
    scorched.Postures.back().Head.x = 30;

    // Soot, burst and gems come at time 0, together with the trigger. The smoke hangs on the top
    // of his head and so goes up and down with him, while the bursts are placed from the root.
    return figure.MakeClip(scorched).Event(0, [thief = Ref(figure)] {
        Node& root = *thief->Node().Parent();
        thief->SetFlash(kSoot);
        art::PlayEffect(root, Effect::FireBurst, root.Position() + kUp);
        art::PlayEffect(root, Effect::Gems, root.Position() + kUp + kForward, {.Scale = 0.7f});
        art::AddEffect(*thief->HeadTop, Effect::RisingSmoke, Vec3(0), {.Scale = 0.6f});
    });
}

void Animate(art::Figure& figure, float hopSeconds)
{
    const Posture stride{.Stretch = 1.1f,
                         .Body = {12, 0, 0},
                         .Head = {-6, 28, 0},
                         .LeftArm = {-70, 0, 60},
                         .RightArm = {55, 0, 75},
                         .LeftLeg = {60, 0, 8},
                         .RightLeg = {-78, 0, 8}};
    const Posture star{
        .Stretch = 1.05f, .LeftArm = kArmsUp, .RightArm = kArmsUp, .LeftLeg = {0, 0, 42}, .RightLeg = {0, 0, 42}};
    // Both hops lead back to "Idle". "Fail" names no state to follow, so he is not sent back to
    // his feet. The names must be the ones that the rules trigger, and "Move1" and "Move2" are put
    // together there from a number.
    figure.Animator->AddTriggeredState("Move1", Hop(figure, hopSeconds, stride, 0), "Idle")
        .AddTriggeredState("Move2", Hop(figure, hopSeconds, star, -360), "Idle")
        .AddTriggeredState("Fail", Scorched(figure));
    figure.On("Success", art::Move::Cheer);
}

}  // namespace

ThiefBehaviour& AddThief(Node& level, InputEventHandler& input)
{
    Node& root = level.AddChild("Thief");
    // Kinematic, because tweens set his place and physics must not push him. It lets his trigger
    // capsule report contacts to the ThiefBehaviour on the same node.
    root.Add<RigidBody>().IsKinematic = true;
    // The capsule sits on the root and not on the figure, so the leap in the clip does not lift it
    // over a flame: passing through a lit one burns him in mid-air too.
    root.Add<CapsuleCollider>(kThiefRadius, art::kFigureHeight, kUp).IsTrigger = true;
    art::Figure& figure = art::AddFigure(root, kThiefLook, {.Euler = kUp * kWaitingYaw, .Scale = Vec3(kThiefScale)});
    Disguise(figure);
    art::AddEffect(*figure.Back, Effect::SparkleTrail, {0.4f, 0.3f, -0.4f}, {.Scale = 0.45f});

    auto& thief = root.Add<ThiefBehaviour>();
    thief.Input = input;
    thief.ThiefAnimator = figure.Animator;
    // Nearly even travel with a soft start and end: after 0.51 s of a 0.6 s hop he has covered
    // nine tenths of the stride, 2.79 units.
    thief.StepCurve = {{0, 0}, {0.15f, 0.14f}, {0.85f, 0.9f}, {1, 1}};
    // The average pace of a normal hop, 3.1 / 0.6 or about 5.17 units a second. Hurry doubles it,
    // so a whole stride would take 0.3 s.
    thief.Speed = kStride / thief.MoveOneStepTime;
    // Has to get the same time as the travel, or he would touch down in the clip before or after
    // reaching the rock.
    Animate(figure, thief.MoveOneStepTime);
    return thief;
}

}  // namespace game::escape_from_hell
