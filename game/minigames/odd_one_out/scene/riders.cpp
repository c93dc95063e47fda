#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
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
/// Every rider is drawn this much larger than its prop, so that the belt is what the eye goes to.
constexpr float kLookScale = 1.7f;
constexpr float kHaloScale = 1.05f;
constexpr float kCloudScale = 0.42f;
constexpr float kForkScale = 0.85f;
constexpr float kWingScale = 0.7f;
constexpr float kHornsScale = 1.15f;
/// A red hoop behind each odd rider, which the plain ones lack.
constexpr float kBadgeRadius = 0.52f;
constexpr float kBadgeThickness = 0.07f;
constexpr Vec3 kBadgePlace{0, 0.05f, 0.32f};
constexpr Vec3 kBadgeTurn{-90, 0, 0};
/// Face the camera, leaning back a little with the shot.
constexpr Vec3 kHaloTurn{-62, 0, 12};
constexpr Vec3 kForkTurn{0, 0, -28};

void AddLook(Node& node, Rider rider)
{
    switch (rider) {
        case Rider::Halo:
            art::AddHalo(node, {.Euler = kHaloTurn, .Scale = Vec3(kHaloScale)}, art::Detail::Middle);
            break;
        case Rider::Cloud: art::AddPuff(node, {0, -0.15f, 0}, kCloudScale, 1); break;
        case Rider::Fork:
            art::AddTrident(node, {.Position = {0.22f, -0.5f, 0}, .Euler = kForkTurn, .Scale = Vec3(kForkScale)},
                            art::Detail::Middle);
            break;
        case Rider::Wing:
            AddModel(node, "Wing", art::SmallWingMesh(art::WingStyle::Bat, false),
                     {.Position = {-0.45f, -0.55f, 0}, .Euler = {0, 180, 0}, .Scale = Vec3(kWingScale)});
            break;
        case Rider::Horns: {
            Node& head = node.AddChild("Horns", {.Position = {0, -0.05f, 0}, .Scale = Vec3(kHornsScale)});
            art::AddHorns(head, art::Detail::Middle);
            break;
        }
    }
}

}  // namespace

Node& AddRider(Node& belt, Rider rider, float x, const Shredding& shredding)
{
    Node& node = belt.AddChild(BeltLayout::IsOdd(rider) ? "OddRider" : "Rider", {.Position = {x, kRideHeight, 0}});
    auto& body = node.Add<RigidBody>();
    body.IsKinematic = true;
    // Once it lands on the shredder line the line alone carries it.
    body.UsesGravity = false;
    node.Add<SphereCollider>(kTouchRadius).IsTrigger = true;
    node.Add<InputEventHandler>();
    AddLook(node.AddChild("Look", {.Scale = Vec3(kLookScale)}), rider);
    if (!BeltLayout::IsOdd(rider)) {
        node.Add<PickTheOddObject>();
        return node;
    }
    // Red against the pale clouds and the deep belt, so that the odd ones read at a glance.
    AddModel(node.Child(0), "Badge",
             Mesh::Named("odd rider badge",
                         [] {
                             return shapes::Ring(kBadgeRadius, kBadgeThickness,
                                                 art::Glowing(art::colors::kImpRed, 0.6f), 24, 6);
                         }),
             {.Position = kBadgePlace, .Euler = kBadgeTurn}, {.CastsShadow = false});
    auto& pickable = node.Add<PickableObject>();
    pickable.MultiTouchSupport = true;
    pickable.Target = shredding.Target;
    pickable.ShredderLine = shredding.ShredderLine;
    return node;
}

}  // namespace game::odd_one_out
