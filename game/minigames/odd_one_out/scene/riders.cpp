#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/clouds.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/odd_one_out/rules/process_line.h"
#include "game/minigames/odd_one_out/scene/pieces.h"

namespace game::odd_one_out {
namespace {

using namespace engine;

/// Wider than any rider, so that a quick finger still finds a moving one.
constexpr float kTouchRadius = 0.85f;
/// Every rider is drawn larger than its prop, so that the belt is what the eye goes to, and the odd ones the largest.
constexpr float kPlainScale = 1.3f;
constexpr float kOddScale = 1.75f;
/// An odd rider stands a little higher, so that its hoop clears the band.
constexpr float kOddLift = 0.2f;
constexpr float kHaloScale = 1.05f;
constexpr float kCloudScale = 0.34f;
constexpr float kForkScale = 0.68f;
constexpr float kWingScale = 0.7f;
constexpr float kHornsScale = 0.85f;
/// A red hoop and a red glow behind each odd rider, which the plain ones lack, so that the odd ones are the brightest
/// things on the belt.
constexpr float kBadgeRadius = 0.38f;
constexpr float kBadgeThickness = 0.07f;
constexpr float kBadgeGlow = 0.9f;
constexpr Vec3 kBadgePlace{0, -0.05f, 0.2f};
/// Square to the camera, which looks down on the belt.
constexpr Vec3 kBadgeTurn{-60, 0, 0};
constexpr float kGlowSize = 1.25f;
constexpr float kGlowStrength = 0.55f;
/// An odd rider rocks from side to side as it rides, asking to be picked.
constexpr float kRockDegrees = 9;
constexpr float kRockSeconds = 0.45f;
/// On its way to the shredder line a rider shrinks, and its hoop goes once it has landed: everything on the line is
/// odd, and riders that land close together stay apart.
constexpr float kLineScale = 0.55f;
constexpr float kHoopGoneSeconds = 0.2f;
/// Face the camera, leaning back a little with the shot.
constexpr Vec3 kHaloTurn{-62, 0, 12};
constexpr Vec3 kForkTurn{0, 0, -28};
// Where each odd prop grows from, so that it stands in the middle of its hoop.
constexpr Vec3 kForkGrip{-0.26f, -0.6f, 0};
constexpr Vec3 kWingRoot{0.5f, -0.4f, 0};
constexpr Vec3 kHornsRoot{0, -0.12f, 0};

void AddLook(Node& node, Rider rider)
{
    switch (rider) {
        case Rider::Halo:
            art::AddHalo(node, {.Euler = kHaloTurn, .Scale = Vec3(kHaloScale)}, art::Detail::Middle);
            break;
        case Rider::Cloud: art::AddPuff(node, {0, -0.15f, 0}, kCloudScale, 1); break;
        case Rider::Fork:
            art::AddTrident(node, {.Position = kForkGrip, .Euler = kForkTurn, .Scale = Vec3(kForkScale)},
                            art::Detail::Middle);
            break;
        case Rider::Wing:
            AddModel(node, "Wing", art::SmallWingMesh(art::WingStyle::Bat, false),
                     {.Position = kWingRoot, .Euler = {0, 180, 0}, .Scale = Vec3(kWingScale)});
            break;
        case Rider::Horns: {
            Node& head = node.AddChild("Horns", {.Position = kHornsRoot, .Scale = Vec3(kHornsScale)});
            art::AddHorns(head, art::Detail::Middle);
            break;
        }
    }
}

/// Red against the pale clouds and the deep belt, so that the odd ones read at a glance.
void MarkOdd(PickableObject& pickable, Node& look)
{
    Node& badge = AddModel(look, "Badge",
                           Mesh::Named("odd rider badge",
                                       [] {
                                           return shapes::Ring(kBadgeRadius, kBadgeThickness,
                                                               art::Glowing(art::colors::kImpRed, kBadgeGlow), 24, 6);
                                       }),
                           {.Position = kBadgePlace, .Euler = kBadgeTurn}, {.CastsShadow = false});
    art::AddGlow(badge, Vec3(0), kGlowSize, art::colors::kImpRed.WithAlpha(kGlowStrength));
    Tween::RotateLocalZ(look, kRockDegrees, kRockSeconds).Eased(Ease::InOutSine).PingPong();
    pickable.Tapped.Add(&pickable, [look = Ref(look)] {
        Tween::Scale(*look, Vec3(kOddScale * kLineScale), PickableObject::kFlightSeconds).Eased(Ease::OutSine);
    });
    pickable.Landed.Add(&pickable,
                        [badge = Ref(badge)] { Tween::Scale(*badge, Vec3(0), kHoopGoneSeconds).Eased(Ease::InBack); });
}

}  // namespace

Node& AddRider(Node& belt, Rider rider, float x, const Shredding& shredding)
{
    const bool isOdd = BeltLayout::IsOdd(rider);
    Node& node = belt.AddChild(isOdd ? "OddRider" : "Rider", {.Position = {x, kRideHeight, 0}});
    auto& body = node.Add<RigidBody>();
    body.IsKinematic = true;
    // Once it lands on the shredder line the line alone carries it.
    body.UsesGravity = false;
    node.Add<SphereCollider>(kTouchRadius).IsTrigger = true;
    node.Add<InputEventHandler>();
    AddLook(node.AddChild(
                "Look", {.Position = kUp * (isOdd ? kOddLift : 0.0f), .Scale = Vec3(isOdd ? kOddScale : kPlainScale)}),
            rider);
    if (!isOdd) {
        node.Add<PickTheOddObject>();
        return node;
    }
    auto& pickable = node.Add<PickableObject>();
    pickable.MultiTouchSupport = true;
    pickable.Target = shredding.Target;
    pickable.ShredderLine = shredding.ShredderLine;
    MarkOdd(pickable, node.Child(0));
    return node;
}

}  // namespace game::odd_one_out
