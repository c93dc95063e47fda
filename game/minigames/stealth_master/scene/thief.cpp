/*
 * Builds the thief: a physical body that is steered, a figure with a sack, a ring of light at his
 * feet, and the stone he turns into. AddThief makes the nodes, and Animate gives the figure's
 * animator the states "Walk", "Stone" and "Busted", which swap the figure for the stone, puff dust
 * and flash the alarm. Movement and thief rules are two behaviours on the same root, joined at the
 * end. The thief's Level, Manager and Curve are left for BuildLevel to set.
 */
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/shapes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/minigames/stealth_master/scene/pieces.h"

namespace game::stealth_master {

using namespace engine;
using art::Effect;

namespace {

/// Drawn larger than his body, so that he reads at a glance; the stone grows with him.
constexpr float kThiefScale = 1.1f;
// Works out at 1.1 / 0.8 = 1.375, and follows when kThiefScale is changed.
constexpr float kStoneScale = kThiefScale / 0.8f;
constexpr float kThiefRadius = 0.27f;
constexpr float kThiefHeight = 1.35f;
constexpr float kPopSeconds = 0.22f;
constexpr Color kStoneGrey = Rgb(0x9C92BC);
constexpr Color kStoneShade = Rgb(0x7C6FA2);
constexpr Color kPuffTint = Rgb(0xD8CCF4);
constexpr float kRingRadius = 0.8f;
constexpr Color kRingColor = Rgb(0x5CF0FF);
/// The alarm's wash lies just over the flagstones, under everyone's feet.
constexpr float kWashLift = 0.04f;
constexpr Color kAlarmRed = Rgb(0xFF1020, 0.32f);
constexpr float kWashSeconds = 0.18f;
constexpr int kWashFlares = 3;

art::Look ThiefLook()
{
    // Starts from a ready look and changes the colours and the head; whatever is not named here
    // stays as it was.
    art::Look look = art::SoulLook(art::kFirstRogueLook);
    look.Robe = Rgb(0x2CB8E8);
    look.Trim = Rgb(0x1C3C8C);
    // Seen from above a cap would hide him: spikes of hair show a head.
    look.Hat = art::Headwear::None;
    look.Hair = art::HairStyle::Spikes;
    look.HairColor = Rgb(0xF58238);
    return look;
}

/// A boulder about the thief's bulk, with his sack slumped against it.
MeshData BuildStone()
{
    MeshData stone = shapes::Ellipsoid({0.42f, 0.36f, 0.38f}, art::Matte(kStoneGrey), 12);
    // Lifts the boulder, which is made around its centre, so that it rests on the floor with its
    // foot sunk by 0.02. This comes before the other parts are added, as they are already placed
    // from the floor up.
    stone.Edit([](Vertex& vertex) { vertex.Position.y += 0.34f; });
    stone.Add(shapes::Ellipsoid({0.24f, 0.2f, 0.22f}, art::Matte(kStoneShade), 9), {.Position = {0.32f, 0.16f, 0.1f}});
    stone.Add(shapes::Ellipsoid({0.2f, 0.16f, 0.2f}, art::Matte(kStoneShade), 9), {.Position = {-0.3f, 0.12f, -0.16f}});
    stone.Add(shapes::Ellipsoid({0.12f, 0.05f, 0.1f}, art::Matte(Rgb(0xB8B0D8)), 8), {.Position = {-0.1f, 0.7f, 0.1f}});
    // Eyes shut tight and cheeks aglow: he is holding his breath.
    for (const float side : {-1.0f, 1.0f}) {
        stone.Add(shapes::Ellipsoid({0.075f, 0.018f, 0.03f}, art::Matte(art::colors::kInk), 8),
                  {.Position = {side * 0.13f, 0.46f, 0.35f}, .Euler = {-20, 0, side * 12}});
        stone.Add(shapes::Ellipsoid({0.06f, 0.035f, 0.02f}, art::Matte(art::colors::kBlush), 8),
                  {.Position = {side * 0.21f, 0.37f, 0.33f}, .Euler = {-25, side * 20, 0}});
    }
    return stone;
}

/// A soft ring of light round his feet, so that he is found at a glance among the guards.
MeshData BuildRing()
{
    return shapes::Sheet(24, 3, [](Vec2 uv) {
        // The band runs from 0.8 * 0.55 = 0.44 out to 0.8, leaving the middle open.
        const float reach = kRingRadius * (0.55f + 0.45f * uv.y);
        // Half a sine wave: nothing at the inner and outer edge and strongest between them, so
        // that neither edge shows as a hard line.
        const float alpha = 0.75f * std::sin(uv.y * 3.14159f);
        const float degrees = 360 * uv.x;
        return Vertex{.Position = Vec3(SinDegrees(degrees), 0, CosDegrees(degrees)) * reach,
                      .Paint = {kRingColor.WithAlpha(alpha), 0, 0, 1}};
    });
}

/// A wash of red over the whole yard that flares and fades a few times, and then goes.
void FlashAlarm(Node& level)
{
    const Mesh wash = Mesh::Named("alarm wash", [] {
        return shapes::Box({2 * kYardHalfWidth + 1, 0.01f, kYardFar - kYardNear + 1}, 0, {});
    });
    // The wash starts fully clear and the tween raises its alpha, so it does not pop in at full
    // red.
    auto& renderer =
        AddModel(
            level, "AlarmWash", wash, {.Position = {0, kWashLift, (kYardNear + kYardFar) / 2}},
            {.Shade = Shading::Unlit, .Blend = Blending::Alpha, .Tint = kAlarmRed.WithAlpha(0), .CastsShadow = false})
            .Get<MeshRenderer>();
    // The tween belongs to the wash's own node and destroys that node when its flares are done, so
    // each alarm clears up after itself.
    Tween::Value(renderer.Node(), kAlarmRed.WithAlpha(0), kAlarmRed, kWashSeconds,
                 [wash = Ref(renderer)](Color tint) { wash->Material.Tint = tint; })
        .PingPong(kWashFlares)
        .OnComplete([node = Ref(renderer.Node())] { node->Destroy(); });
}

/// Every change of state shows with a puff of dust at his feet.
Clip::Cue PuffAt(Node& thief)
{
    return {0, [root = Ref(thief)] {
                // Played under the level and not under the thief, so that the dust stays where it
                // rose while he moves on.
                art::PlayEffect(*root->Parent(), Effect::Puff, root->Position(), {.Scale = 0.7f, .Tint = kPuffTint});
            }};
}

void Animate(art::Figure& figure, Node& thief, Node& stone)
{
    Clip walk = figure.MakeClip(art::Move::Sneak);
    // The event takes its own time, so just the call of the cue is used here.
    walk.Event(0, PuffAt(thief).Call);
    // The stone has no pose of the figure to play, so this clip is made by hand. At its first
    // moment it hides the figure's stance and shows the stone, leaving no frame with both or
    // neither. The stone starts squashed, 1.3 * 1.375 = 1.79 wide and 0.6 * 1.375 = 0.83 high, and
    // springs to its size in 0.22 seconds.
    Clip rock(kPopSeconds);
    rock.Active(*figure.Stance, {{0, false}})
        .Active(stone, {{0, true}})
        .Scale(stone,
               Keys<Vec3>{{0, Vec3(1.3f, 0.6f, 1.3f) * kStoneScale}, {kPopSeconds, Vec3(kStoneScale), Ease::OutBack}})
        .Event(0, PuffAt(thief).Call);
    // A copy of the cowering move, so the scared face is given to this clip alone.
    art::Choreography slump = art::ChoreographyOf(art::Move::Cower);
    slump.Face = art::Expression::Scared;
    Clip caught = figure.MakeClip(slump);
    caught.Event(0, [root = Ref(thief)] {
        FlashAlarm(*root->Parent());
        art::PlayEffect(*root->Parent(), Effect::Puff, root->Position(), {.Scale = 1.2f, .Tint = kPuffTint});
    });
    figure.Animator->AddTriggeredState("Walk", walk)
        .AddTriggeredState("Stone", rock)
        .AddTriggeredState("Busted", caught);
}

}  // namespace

StealthPlayerThiefBehaviour& AddThief(Node& level, Vec2 start, StealthMasterInputManager& stick)
{
    Node& root = level.AddChild("Thief", {.Position = OnFloor(start), .Euler = kUp * 180.0f});
    auto& body = root.Add<RigidBody>();
    body.UsesGravity = false;
    // With gravity off and his height frozen he stays at y = 0 whatever he bumps into, and is free
    // to slide along x and z.
    body.FrozenPosition = {false, true, false};
    // Keeps contacts from tipping or spinning him.
    body.FrozenRotation = glm::bvec3(true);
    // Solid, unlike the guards' capsules, so that walls and bars can stop him. It sits on the
    // root, so kThiefScale, which is set on the figure, does not widen it.
    root.Add<CapsuleCollider>(kThiefRadius, kThiefHeight, kUp * kThiefHeight / 2.0f);

    art::Figure& figure = art::AddFigure(root, ThiefLook(), {.Scale = Vec3(kThiefScale)});
    art::AddSack(*figure.Back, art::Money::Coin, {{0, -0.35f, -0.28f}, {0, 180, -10}, Vec3(0.7f)});
    Node& backKey = art::AddKey(*figure.Back, {{0.1f, 0.2f, -0.55f}, {0, 90, 30}, Vec3(0.7f)});
    art::AddEffect(backKey, Effect::SparkleTrail, Vec3(0), {.Scale = 0.4f});
    // The key on his back is built now but hidden, along with its sparkles, and handed over below
    // as BackKey to be shown later.
    backKey.SetActive(false);
    AddModel(root, "Ring", Mesh::Named("thief ring", BuildRing), {.Position = kUp * 0.02f},
             {.Shade = Shading::Unlit, .Blend = Blending::Alpha, .CastsShadow = false, .IsDoubleSided = true});
    Node& stone = AddModel(root, "Stone", Mesh::Named("thief stone", BuildStone), {.Scale = Vec3(kStoneScale)},
                           {.Outline = 0.02f});
    // Hidden at first, as he starts as a figure; "Stone" switches it on.
    stone.SetActive(false);
    Animate(figure, root, stone);

    auto& movement = root.Add<StealthPlayerBehaviour>();
    movement.InputManager = stick;
    movement.PlayerAnimator = figure.Animator;
    movement.Body = body;
    auto& thief = root.Add<StealthPlayerThiefBehaviour>();
    // The rules reach the movement through this reference, and BuildLevel reads it too, to fill in
    // the yard's ThiefMovementController.
    thief.Movement = movement;
    thief.BackKey = backKey;
    return thief;
}

}  // namespace game::stealth_master
