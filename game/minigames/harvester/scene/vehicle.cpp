/*
 * Assembles the combine as nested nodes, each with a motion of its own. The vehicle's node carries
 * the triggers, the body below it swings into turns, and the chassis below that jolts with the
 * engine, taking the reel, the tube and the driver along while the wheels stay on the body.
 * AddVehicle builds them from the outside in and hands Player the parts that it works with during
 * play.
 */
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/minigames/harvester/scene/pieces.h"
#include "game/minigames/harvester/scene/vehicle_meshes.h"
#include "game/minigames/shared/effect_on_enable.h"

namespace game::harvester {
namespace {

using namespace engine;
using art::Move;

// With half the cutter, 1.25, this comes to 2.95, so at the edge of its lane the cutter is still
// 0.1 inside the field's half width of 3.05.
constexpr float kLaneHalfWidth = 1.7f;
constexpr float kSteeringGain = 0.36f;
constexpr float kBigWheel = 0.6f;
constexpr float kSmallWheel = 0.4f;
constexpr float kReelSeconds = 0.8f;
constexpr int kSmokePuffs = 6;
constexpr float kLampRange = 0.9f;
const Material kOutlined{.Outline = art::kFigureOutline};

/// Draws a part, with its coarser build casting the shadow.
Node& AddPart(Node& parent, const std::string& name, MeshData (*build)(Build), const Pose& pose = {},
              const Material& material = {})
{
    // The key comes from the name alone, so parts with the same name must share a builder, as the
    // four wheels do.
    const std::string key = "combine " + name;
    Node& part = AddModel(parent, name, Mesh::Named(key, [build] { return build(Build::Seen); }), pose, material);
    part.Get<MeshRenderer>().ShadowMesh = Mesh::Named(key + " shadow", [build] { return build(Build::Shadow); });
    return part;
}

/// Steering is instant; this swings the body into it, so that it looks driven rather than slid.
class Swerve : public Component {
    void OnLateUpdate() override
    {
        constexpr float kDegreesPerUnit = 26;
        constexpr float kMostDegrees = 20;
        const float x = Node().Position().x;
        // The trailing x catches up with the real one, so the turn fades once the steering stops.
        // A lag of 0.5 gives 13 degrees of yaw and 3.25 of roll; from about 0.77 on, the yaw is
        // held at 20.
        _trailingX = SmoothDamp(_trailingX, x, _velocity, 0.12f, Time::Delta());
        const float turn = glm::clamp((x - _trailingX) * kDegreesPerUnit, -kMostDegrees, kMostDegrees);
        Node().SetLocalEuler({0, turn, turn / 4});
    }

    float _trailingX = 0;
    float _velocity = 0;
};

/// The intake lies just behind the cutter and is a little wider, so whatever is cut is also picked.
void AddTriggers(Node& vehicle)
{
    AddKinematicBody(vehicle);
    // Ahead of the node the intake spans 0.7 to 2.1 and the cutter 1.95 to 2.85, so a figure down
    // the field meets the cutter before the intake.
    vehicle.Add<BoxCollider>(Vec3(kCutterWidth + 0.1f, 2, 1.4f), Vec3(0, 1, kCutterReach - 0.7f)).IsTrigger = true;

    // The cutter is a child of its own because its layer, which the figures' CollisionLayerIndex
    // names, must differ from the intake's.
    Node& cutter = vehicle.AddChild("Cutter", {.Position = {0, 1, kCutterReach + 0.3f}}).SetLayer(kCutterLayer);
    AddKinematicBody(cutter);
    cutter.Add<BoxCollider>(Vec3(kCutterWidth, 2, 0.9f)).IsTrigger = true;
}

void AddWheels(Node& body, Player& player)
{
    for (const float side : {-1.0f, 1.0f}) {
        for (const auto& [radius, z] : {std::pair{kBigWheel, 0.35f}, {kSmallWheel, -1.25f}}) {
            player.ObjectsToRotate.emplace_back(
                AddPart(body, "Wheel", BuildWheel, {{side * 0.84f, radius, z}, {0, 90, 0}, Vec3(radius)}));
        }
    }
    // A wheel of radius 0.6 turns by 1 / 0.6 radians, about 95.5 degrees, for each unit it rolls.
    player.RotationMultiplier = glm::degrees(1 / kBigWheel);
}

void AddTube(Node& chassis, Player& player)
{
    Node& tube = chassis.AddChild("Tube", {.Position = kTubeFoot});
    AddModel(tube, "Glass", Mesh::Named("combine glass", BuildGlass), {},
             {.Blend = Blending::Alpha, .CastsShadow = false, .IsDoubleSided = true});
    player.PickedObjectsSkinnedMeshRenderer =
        AddModel(tube, "Fill", Mesh::Named("combine fill", BuildFill)).Add<TubeFill>();
    // BuildFill models a full tube, so it has to be emptied at the start.
    player.PickedObjectsSkinnedMeshRenderer->SetWeight(TubeFill::kEmpty);
    player.TubeMouth = tube.AddChild("Mouth", {.Position = kUp * kTubeHeight * 0.7f});

    auto& lamp = player.TubeMouth->Add<Light>();
    lamp.Tint = kSoulLight;
    lamp.Intensity = 0;
    lamp.Range = kLampRange;
    player.PickedObjectLight = lamp;
}

void AddDriver(Node& chassis, StackDriveController& controller)
{
    art::Look look = art::ImpLook();
    look.HasTrident = false;
    look.Wings = art::WingStyle::None;
    art::Figure& driver =
        art::AddFigure(chassis, look, {.Position = {0, 1.3f, 0.1f}, .Scale = Vec3(0.7f)}, art::Detail::Crowd);
    driver.On("Idle", Move::Hold);
    driver.Mood = art::Expression::Laughing;
    controller.Weighed.Add(&driver, [&driver] { driver.Play(Move::Cheer); });
}

void AddEffects(Node& chassis, Player& player)
{
    for (int i = 0; i < kSmokePuffs; ++i) {
        // Even puffs come from one pipe and odd ones from its mirror image, three each.
        const Vec3 pipe = kExhaust * Vec3(i % 2 == 0 ? 1 : -1, 1, 1);
        player.SmokeParticles.emplace_back(
            AddEffectOnEnable(chassis, art::Effect::Smoke, pipe, {.Scale = 0.6f, .Tint = Rgb(0xE8D8F0)}));
    }
    player.ShredParticle = AddEffectOnEnable(chassis, art::Effect::Sparkles, {0, 1, kCutterReach + 0.5f},
                                             {.Scale = 1.3f, .Tint = kSoulLight});
}

Animator& AddEngine(Node& chassis, Node& reel)
{
    constexpr float kBeat = kReelSeconds / 4;
    constexpr Vec3 kJolt{0, 0.035f, 0};
    Clip running(kReelSeconds);
    // One loop turns the reel once and jolts the chassis twice, at 0.2 and 0.6 seconds. Both
    // tracks end in the pose they began with, 360 degrees being the same as 0, so the loop shows
    // no seam.
    running.Euler(reel, {{0, {}}, {kReelSeconds, {360, 0, 0}, Ease::Linear}})
        .Offset(chassis, {{0, {}}, {kBeat, kJolt}, {2 * kBeat, {}}, {3 * kBeat, kJolt}, {kReelSeconds, {}}});
    return chassis.Add<Animator>().AddState("Running", running.Loop());
}

}  // namespace

Player& AddVehicle(Node& parent, StackDriveController& controller)
{
    Node& vehicle = parent.AddChild("Vehicle");
    auto& player = vehicle.Add<Player>();
    player.DirectionSpeed = kSteeringGain;
    player.XClampBorderMin = -kLaneHalfWidth;
    player.XClampBorderMax = kLaneHalfWidth;
    AddTriggers(vehicle);

    Node& body = vehicle.AddChild("Body");
    body.Add<Swerve>();
    Node& chassis = AddPart(body, "Chassis", BuildChassis, {}, kOutlined);
    Node& reel = AddPart(chassis, "Reel", BuildReel, {.Position = {0, 0.85f, kCutterReach + 0.1f}});
    player.CharacterAnimator = AddEngine(chassis, reel);
    AddWheels(body, player);
    AddTube(chassis, player);
    AddDriver(chassis, controller);
    AddEffects(chassis, player);
    return player;
}

}  // namespace game::harvester
