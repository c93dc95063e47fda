#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/minigames/whac_a_mole/scene/pieces.h"

namespace game::whac_a_mole {

using namespace engine;

namespace {

/// The hammer swings about a pivot to the right of the hole, and lands with its head over the hole's middle.
constexpr Vec3 kPivot{2.1f, 1.3f, 0};
constexpr float kHandleLength = 2.1f;
constexpr float kHeadRadius = 0.42f;
constexpr float kHeadLength = 1.35f;
/// Its trigger reaches the hole's own and none of its neighbours'.
constexpr Vec3 kStrikeReach{0.7f, 0.9f, 0.7f};

/// Raised no higher than keeps its head, over the back row, under the HUD.
constexpr float kRaised = -36;
/// Tipped a little, so that the camera above sees the head's side and not only its top.
constexpr float kLanded = 14;
constexpr float kRecoil = -26;
constexpr float kLandSeconds = 0.075f;
constexpr float kHoldSeconds = 0.17f;
constexpr float kSlamSeconds = 0.3f;

/// A barrel that bulges a little, with a bright striking face at each end.
MeshData Head(const Twin& twin)
{
    const float half = kHeadLength / 2;
    const float r = kHeadRadius;
    MeshData head;
    head.Add(shapes::Lathe({{0, -half + 0.06f},
                            {r * 0.86f, -half + 0.06f},
                            {r, -half * 0.6f},
                            {r * 1.1f, 0},
                            {r, half * 0.6f},
                            {r * 0.86f, half - 0.06f},
                            {0, half - 0.06f}},
                           twin.HammerHead, 24));
    for (const float end : {-1.0f, 1.0f}) {
        head.Add(shapes::Drum(r * 0.92f, 0.12f, 0.05f, twin.HammerFaces, 24),
                 {.Position = {0, end * (half - 0.06f) - (end < 0 ? 0.12f : 0), 0}});
        head.Add(shapes::Ring(r * 1.02f, 0.06f, twin.HammerBands, 28), {.Position = {0, end * half * 0.6f, 0}});
    }
    return head;
}

MeshData Handle(const Twin& twin)
{
    MeshData handle;
    handle.Add(shapes::Rod({{0, 0, 0}, 0.11f}, {{-kHandleLength, 0, 0}, 0.09f}, art::surfaces::kWood, 10));
    handle.Add(shapes::Rod({{0.1f, 0, 0}, 0.15f}, {{-0.55f, 0, 0}, 0.15f}, twin.HammerBands, 10));
    return handle;
}

/// Down on the hole, a moment's rest for the knock to register, and back up out of the way before it goes.
Clip HammerDown(Node& swing, Node& head, HammerController& hammer, Node& root)
{
    return Clip(kSlamSeconds)
        .Euler(swing, {{0, {0, 0, kRaised}},
                       {kLandSeconds, {0, 0, kLanded}, Ease::InCubic},
                       {kHoldSeconds, {0, 0, kLanded}},
                       {kSlamSeconds, {0, 0, kRecoil}, Ease::OutQuad}})
        .Stretch(head, {{0, Vec3(1)}, {kLandSeconds, {1.25f, 0.75f, 1.25f}}, {kHoldSeconds, Vec3(1)}})
        .Event(kLandSeconds,
               [&head, &root] {
                   art::PlayEffect(root, art::Effect::Puff, head.ToWorld({0, -kHeadLength / 2, 0}), {.Scale = 0.8f});
               })
        .Event(kSlamSeconds, [&hammer] { hammer.DisableHammer(); });
}

}  // namespace

HammerController& AddHammer(Node& root, const Twin& twin, Camera& camera)
{
    Node& hammerNode = root.AddChild("Hammer", {.Position = {0, kBoardTop, 0}}).SetActive(false);
    auto& body = hammerNode.Add<RigidBody>();
    body.IsKinematic = true;
    body.UsesGravity = false;

    Node& swing = hammerNode.AddChild("Swing", {.Position = kPivot, .Euler = {0, 0, kRaised}});
    AddModel(swing, "Handle", Mesh::Named(twin.IsHeaven ? "mallet handle heaven" : "mallet handle hell", [&twin] {
                 return Handle(twin);
             }));
    Node& head =
        AddModel(swing, "Head",
                 Mesh::Named(twin.IsHeaven ? "mallet head heaven" : "mallet head hell", [&twin] { return Head(twin); }),
                 {.Position = {-kHandleLength - 0.05f, 0, 0}});
    // The face that strikes is the head's lower end, at the height of a monster's head.
    head.Add<BoxCollider>(kStrikeReach, Vec3(0, -kHeadLength / 2 - 0.05f, 0)).IsTrigger = true;

    auto& hammer = hammerNode.Add<HammerController>();
    hammer.Camera = camera;
    hammerNode.Add<Animator>().AddState("Raised", Clip()).AddState("HammerDown", HammerDown(swing, head, hammer, root));
    return hammer;
}

}  // namespace game::whac_a_mole
