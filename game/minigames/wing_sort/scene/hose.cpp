#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/minigames/wing_sort/rules/hose_pipe.h"
#include "game/minigames/wing_sort/scene/pieces.h"

namespace game::wing_sort {
namespace {

using namespace engine;

constexpr float kMouthRadius = 0.34f;
constexpr float kNozzleHeight = 0.7f;
constexpr float kNeckRadius = 0.17f;
/// Inside the mouth: the wings are pulled up to it, and hang just below it.
constexpr Vec3 kMeetingPoint{0, 0.05f, 0};
/// From just above the table's top up to the mouth.
constexpr Vec3 kTriggerSize{0.6f, kHoseHeight + 0.2f, 0.6f};
constexpr Vec3 kTriggerCenter{0, -(kHoseHeight + 0.2f) / 2, 0};
/// The pipe comes from above the right of the table, out of sight.
constexpr Vec3 kPipeAnchor{3.6f, 2.6f, -0.6f};
constexpr float kPipeRise = 1.1f;
constexpr float kPipeRadius = 0.14f;
constexpr float kGlowSize = 1.6f;
constexpr float kSuckPulse = 1.12f;
constexpr float kPulseSeconds = 0.12f;
constexpr float kPuffScale = 0.45f;

Mesh NozzleMesh(bool isHeaven)
{
    return Mesh::Named(isHeaven ? "gold nozzle" : "iron nozzle", [isHeaven] {
        const Surface metal = isHeaven ? art::surfaces::kBrightGold : art::surfaces::kIron;
        const Surface band = isHeaven ? art::surfaces::kMarble : art::Glowing(art::colors::kLavaOrange, 0.5f);
        // A flared mouth that narrows to a ribbed neck.
        MeshData nozzle = shapes::Lathe({{kMouthRadius, 0},
                                         {kMouthRadius * 0.95f, 0.12f},
                                         {kMouthRadius * 0.7f, 0.3f},
                                         {kNeckRadius, 0.5f},
                                         {kNeckRadius, kNozzleHeight}},
                                        metal, 20);
        for (const float y : {0.52f, 0.62f}) {
            nozzle.Add(shapes::Ring(kNeckRadius + 0.02f, 0.035f, band, 18, 6), {.Position = kUp * y});
        }
        // The dark throat, so that the mouth reads as an opening.
        nozzle.Add(shapes::Disc(kMouthRadius * 0.85f, art::Matte(Rgb(0x1C0C24)), 20),
                   {.Position = kUp * 0.1f, .Euler = {90, 0, 0}});
        return nozzle;
    });
}

/// The lip of the mouth, white so that it takes the colour of the chosen kind.
Mesh CapMesh()
{
    return Mesh::Named("nozzle cap", [] { return shapes::Ring(kMouthRadius, 0.06f, art::Glossy(kWhite), 24, 8); });
}

void AddPipe(const Table& table, Node& hose, bool isHeaven)
{
    Node& top = hose.AddChild("PipeEnd", {.Position = kUp * kNozzleHeight});
    Node& node = table.Root.AddChild("Pipe");
    node.Add<MeshRenderer>().Material.CastsShadow = false;
    auto& pipe = node.Add<HosePipe>();
    pipe.Nozzle = top;
    pipe.Anchor = kPipeAnchor;
    pipe.Rise = kPipeRise;
    pipe.Radius = kPipeRadius;
    pipe.Paint = isHeaven ? art::Glossy(art::colors::kCloudShade) : art::Glossy(Rgb(0x3A2A48));
}

/// While it sucks, the mouth glows and a swirl of sparkles rises into it.
void ShowSuction(WingSortHoseController& controller, Node& hose, bool isHeaven, Node& root)
{
    const Color glow = isHeaven ? art::colors::kHolyLight : art::colors::kLavaOrange;
    Node& lit = hose.AddChild("Suction").SetActive(false);
    art::AddGlow(lit, Vec3(0, -0.1f, 0), kGlowSize, glow.WithAlpha(0.85f));
    art::AddEffect(lit, art::Effect::SparkleTrail, Vec3(0, -0.4f, 0), {.Scale = 0.6f, .Tint = glow});
    controller.SuckingChanged.Add(&lit, [&lit](bool isOn) { lit.SetActive(isOn); });
    Node& nozzle = hose.Child(0);
    controller.Collected.Add(&nozzle, [&nozzle, &root](WingSortObjectsController& wing) {
        art::PlayEffect(root, art::Effect::Puff, wing.Node().Position(), {.Scale = kPuffScale});
        Tween::CancelAll(nozzle);
        nozzle.SetLocalScale({kSuckPulse, 1 / kSuckPulse, kSuckPulse});
        Tween::Scale(nozzle, Vec3(1), kPulseSeconds * 2).Eased(Ease::OutBack);
    });
}

}  // namespace

WingSortHoseController& AddHose(const Table& table, WingSortInputManager& stick)
{
    const bool isHeaven = table.Look.IsHeaven;
    Node& hose = table.Root.AddChild("Hose", {.Position = kHoseStart});
    AddModel(hose, "Nozzle", NozzleMesh(isHeaven));
    auto& cap = AddModel(hose, "Cap", CapMesh(), {.Position = kUp * 0.01f}).Get<MeshRenderer>();
    hose.Add<RigidBody>().IsKinematic = true;
    hose.Add<BoxCollider>(kTriggerSize, kTriggerCenter).IsTrigger = true;

    auto& controller = hose.Add<WingSortHoseController>();
    controller._inputManager = stick;
    controller._meetingPoint = hose.AddChild("MeetingPoint", {.Position = kMeetingPoint});
    controller._capMesh = cap;
    controller.Level = table.Level;
    table.Level._hose = controller;
    table.Level.ui->Hose = controller;

    AddPipe(table, hose, isHeaven);
    ShowSuction(controller, hose, isHeaven, table.Root);
    return controller;
}

}  // namespace game::wing_sort
