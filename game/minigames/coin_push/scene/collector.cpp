#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/coin_push/scene/pieces.h"

namespace game::coin_push {
namespace {

using engine::MeshData;
using engine::Node;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr float kPusherHeight = 0.55f;
/// Heavy beside a coin, so that it shoves a heap instead of stopping at it.
constexpr float kPusherMass = 40;
/// It coasts only a little after the finger lets go.
constexpr float kPusherDrag = 4;

/// A heavy round pusher, its crown with the twin's emblem leading the way: a halo in heaven, a pair of horns in hell.
MeshData PusherMesh(const Twin& twin)
{
    MeshData mesh = shapes::Lathe({{0, 0.01f},
                                   {kPusherRadius - 0.04f, 0.01f},
                                   {kPusherRadius, 0.08f},
                                   {kPusherRadius, 0.3f},
                                   {kPusherRadius - 0.1f, 0.38f},
                                   {0.5f, 0.42f},
                                   {0.46f, kPusherHeight},
                                   {0, kPusherHeight}},
                                  twin.Pusher, 28);
    mesh.Add(shapes::Ring(kPusherRadius - 0.02f, 0.06f, twin.PusherTrim, 28, 6), {{0, 0.2f, 0}});
    mesh.Add(shapes::Disc(0.4f, twin.PusherCrown, 20), {{0, kPusherHeight + 0.005f, 0}});
    if (twin.IsHeaven) {
        mesh.Add(shapes::Ring(0.26f, 0.06f, art::Glowing(art::colors::kPaleGold, 0.6f), 22, 6),
                 {{0, kPusherHeight + 0.28f, 0.05f}, {-15, 0, 0}});
        return mesh.Add(shapes::Sphere(0.12f, twin.Pusher, 10), {{0, kPusherHeight + 0.08f, 0}});
    }
    for (const float side : {-1.0f, 1.0f}) {
        const shapes::TubePath horn =
            shapes::Bend({{side * 0.22f, kPusherHeight, 0}, 0.11f}, {{side * 0.4f, kPusherHeight + 0.2f, 0.1f}, 0.07f},
                         {{side * 0.3f, kPusherHeight + 0.42f, 0.32f}, 0.01f});
        mesh.Add(shapes::Tube(horn, art::surfaces::kBone, 10, 6));
    }
    return mesh;
}

}  // namespace

void AddCollector(Node& table, CoinPushManager& manager, const TableLayout& layout, const Twin& twin)
{
    const Vec3 start{layout.CollectorStart.x, 0.005f, layout.CollectorStart.y};
    Node& pusher = table.AddChild("Collector", {.Position = start});
    auto& collider = pusher.Add<engine::CylinderCollider>(kPusherRadius, kPusherHeight, Vec3(0, kPusherHeight / 2, 0));
    collider.Friction = 0.2f;
    auto& body = pusher.Add<engine::RigidBody>();
    body.Mass = kPusherMass;
    body.Drag = kPusherDrag;
    body.UsesGravity = false;
    body.FrozenPosition = {false, true, false};
    body.FrozenRotation = {true, false, true};
    // It can cross a lying coin, or the width of one on its edge, in a single step.
    body.ContinuousCollision = true;
    engine::AddModel(
        pusher, "Pusher",
        engine::Mesh::Named(twin.IsHeaven ? "heaven pusher" : "hell pusher", [twin] { return PusherMesh(twin); }), {},
        {.Outline = 0.02f});

    auto& controller = pusher.Add<CollectorController>();
    controller.Rigidbody = body;
    controller.Camera = manager.Camera;
    Node& surface = AddInputSurface(manager.Canvas->Node()).Node();
    controller.InputManager = surface.Add<BonusGameInputManager>();
    manager.Collector = controller;
}

}  // namespace game::coin_push
