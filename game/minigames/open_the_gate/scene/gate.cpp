/*
 * Puts up the gate of one variant: shut doors, a light behind them, and in front a lock bar with
 * three sockets. AddGate returns each socket's trigger, seat, ghost and light at the same index,
 * so that the pieces and the level controller can be joined to them. Its animator rests until the
 * exit is triggered; the exit clip then shrinks the lock, brings up the light and swings the
 * doors. The sockets are children of the lock and so vanish with it.
 */
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/minigames/open_the_gate/scene/pieces.h"
#include "game/minigames/shared/effect_on_enable.h"

namespace game::open_the_gate {
namespace {

using namespace engine;
namespace surfaces = art::surfaces;

constexpr float kMedallionRadius = 0.66f;
constexpr float kBarHalfLength = 1.9f;
/// The lock stands just in front of the shut doors.
constexpr float kLockLead = 0.35f;
/// A socket's trigger reaches towards the camera, where a carried piece passes.
constexpr Vec3 kSlotSize{0.4f, 1.3f, 1.8f};
constexpr float kSlotLead = 0.3f;
constexpr float kSeatLead = 0.16f;
constexpr float kGhostPulseSeconds = 0.45f;
constexpr float kHollowPulseSeconds = 1.1f;

// Leaves time after the swing, which ends at 0.35 + 1.6 = 1.95 seconds.
constexpr float kExitSeconds = 3;
constexpr float kSwingAt = 0.35f;
constexpr float kSwingSeconds = 1.6f;

MeshData BuildMedallion()
{
    return MeshData()
        .Add(shapes::Prism(shapes::PolygonOutline(28, kMedallionRadius), 0.18f, 0.05f, surfaces::kBrightGold))
        .Add(shapes::Prism(shapes::PolygonOutline(28, kMedallionRadius * 0.8f), 0.06f, 0.02f,
                           art::Glowing(art::colors::kHeavenInk, 0.3f)),
             {-kForward * 0.1f});
}

MeshData BuildBar()
{
    return MeshData()
        .Add(shapes::Rod({{-kBarHalfLength, 0, 0}, 0.13f}, {{kBarHalfLength, 0, 0}, 0.13f}, surfaces::kBrightGold, 10))
        .AddMirrored(shapes::Sphere(0.2f, surfaces::kBrightGold, 12), {{kBarHalfLength, 0, 0}});
}

/// What a socket shows before its piece comes: the hollow of the emblem, glowing in its colour.
void AddHollow(Node& socket, Emblem shape)
{
    // Scaled to 0.9 so that the emblem stays on the medallion: an outline radius of 0.6 with its
    // rim comes to 0.6 * 1.16 * 0.9 = 0.63, inside 0.66.
    AddModel(socket, "Hollow", EmblemMesh(shape), {-kForward * 0.14f, {}, Vec3(0.9f)},
             {.Tint = Rgb(0x9C9CD8), .CastsShadow = false});
    auto& glow = art::AddGlow(socket, -kForward * 0.2f, 2.2f, EmblemColor(shape).WithAlpha(0.8f));
    Tween::Scale(glow.Node(), Vec3(1.25f), kHollowPulseSeconds).Eased(Ease::InOutSine).PingPong();
}

Node& AddGhost(Node& socket, Emblem shape)
{
    // Starts inactive; the piece that belongs in this socket receives it as its Ghost. It stands
    // further forward than the hollow, so it is drawn in front of it.
    Node& ghost = socket.AddChild("Ghost", {-kForward * 0.3f}).SetActive(false);
    AddModel(
        ghost, "Outline", EmblemMesh(shape), {},
        {.Shade = Shading::Unlit, .Blend = Blending::Alpha, .Tint = kWhite.WithAlpha(0.55f), .CastsShadow = false});
    art::AddGlow(ghost, Vec3(0), 2.8f, EmblemColor(shape));
    Tween::Scale(ghost, Vec3(1.15f), kGhostPulseSeconds).PingPong();
    return ghost;
}

/// A click and a glow as a piece seats, and light that stays.
Node& AddSeatedLight(Node& socket, Emblem shape)
{
    Node& lit = socket.AddChild("Lit", {-kForward * 0.3f}).SetActive(false);
    art::AddRays(lit, Vec3(0), 3.2f, EmblemColor(shape).WithAlpha(0.8f));
    // The effects are switched on under a node that is still off, so they wait until the level
    // controller activates that node to light the socket.
    AddEffectOnEnable(lit, art::Effect::Hit, -kForward * 0.2f, {.Scale = 0.8f}).SetActive(true);
    AddEffectOnEnable(lit, art::Effect::Sparkles, -kForward * 0.2f, {.Tint = EmblemColor(shape)}).SetActive(true);
    return lit;
}

Clip ExitClip(Node& lock, Node& light, art::HeavenGate& doors)
{
    // The lock swells to 1.15 at 0.2 seconds and is gone at 0.55, while the doors start at 0.35,
    // so the two movements overlap. The light appears with the first movement of the doors and
    // reaches full size at 1.95, as they come to rest.
    return Clip(kExitSeconds)
        .Scale(lock, Keys<float>{{0, 1}, {0.2f, 1.15f}, {kSwingAt + 0.2f, 0, Ease::InBack}})
        .Active(light, {{0, false}, {kSwingAt, true}})
        .Scale(light, Keys<float>{{0, 0.2f}, {kSwingAt, 0.2f}, {kSwingAt + kSwingSeconds, 1, Ease::OutCubic}})
        .Event(kSwingAt, [doors = Ref(doors)] { doors->Swing(1, kSwingSeconds); });
}

}  // namespace

void AddCourt(Node& root)
{
    art::AddHeavenBackdrop(root, {.Center = {0, 0, 1}, .Size = {8, 12}, .HasLandmark = false});
    for (const float side : {-1.0f, 1.0f}) {
        art::AddCloud(root, {side * 3.9f, 1.2f, kGateDepth + 0.6f}, 1.3f, side > 0 ? 1 : 2);
    }
}

Gate AddGate(Node& level, const GateLayout& layout)
{
    Gate gate;
    // Parent of everything the exit moves, and the node that carries the animator.
    Node& court = level.AddChild("GateCourt");
    gate.Doors = art::AddHeavenGate(court, {{0, 0, kGateDepth}, {}, Vec3(kGateScale)});
    gate.Doors->SetOpenness(0);

    Node& light = court.AddChild("GateLight", {{0, kSocketHeight - 0.4f, kGateDepth + 0.4f}});
    art::AddRays(light, Vec3(0), 4.6f, art::colors::kPaleGold);
    art::AddGlow(light, Vec3(0), 5, kWhite.WithAlpha(0.9f));
    AddEffectOnEnable(light, art::Effect::Sparkles, -kForward * 0.6f, {.Scale = 2.2f}).SetActive(true);

    Node& lock = court.AddChild("Lock", {{0, kSocketHeight, kGateDepth - kLockLead}});
    AddModel(lock, "Bar", Mesh::Named("gate lock bar", BuildBar), {kForward * 0.1f});
    for (int i = 0; i < 3; ++i) {
        const Emblem shape = layout.Sockets.at(i);
        // Places the sockets at x = -1.12, 0 and 1.12, with the middle one on the gate's axis.
        Node& socket = lock.AddChild("Socket", {{(i - 1) * kSocketSpacing, 0, 0}});
        AddModel(socket, "Medallion", Mesh::Named("gate socket", BuildMedallion));
        AddHollow(socket, shape);

        Node& slot = socket.AddChild("Slot", {-kForward * kSlotLead});
        slot.Add<BoxCollider>(kSlotSize).IsTrigger = true;
        gate.Slots.at(i) = slot.Add<GateLockerTrigger>();
        // Ids are one more than the array index; AddPiece and LevelController::CorrectPlacement
        // both subtract that one again.
        gate.Slots.at(i)->TriggerId = i + 1;
        gate.Seats.at(i) = socket.AddChild("Seat", {-kForward * kSeatLead});
        gate.Ghosts.at(i) = AddGhost(socket, shape);
        gate.Particles.at(i) = AddSeatedLight(socket, shape);
    }

    // Shut before the clips are made, since what a node has then is what it goes back to.
    light.SetActive(false);
    gate.Animator = court.Add<Animator>();
    // The resting state is an empty loop, so the court stays as built until LevelController::Exit
    // sets the trigger.
    gate.Animator->AddState("Shut", Clip(1).Loop())
        .AddTriggeredState(LevelController::kExit, ExitClip(lock, light, *gate.Doors));
    return gate;
}

}  // namespace game::open_the_gate
