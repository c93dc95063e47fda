#include <algorithm>
#include <array>

#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/pit_and_portal/pit_and_portal.h"
#include "game/minigames/pit_and_portal/rules/hell_pit.h"
#include "game/minigames/pit_and_portal/scene/pieces.h"

namespace game::pit_and_portal {
namespace {

using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr art::Shot kShot{.Target = {0, 0, 4.7f}, .Distance = 21.8f, .Pitch = 43, .FieldOfView = 46};
constexpr Vec3 kStart{0, 0, -1.5f};

constexpr float kHoleRadius = 1.2f;
/// Smaller than the hole, so that a demon is well over the edge before it drops.
constexpr float kGripRadius = 0.7f;
constexpr engine::Rect kFloor{HellPitBehaviour::kReach.Min - Vec2(kHoleRadius + 0.15f),
                              HellPitBehaviour::kReach.Max + Vec2(kHoleRadius + 0.15f)};
constexpr float kFloorThickness = 0.3f;
/// The floor stands this much higher above the lava than usual, to give the pit its depth.
constexpr float kLift = 1;
constexpr float kDepth = kLift - art::kLavaLevel;
constexpr int kTeeth = 12;
constexpr float kKerbSpacing = 1.15f;

/// Cartoon gravity: a demon is gone before the pit has moved on.
constexpr float kExtraGravity = 16;
constexpr float kTumbleDegreesPerUnit = 55;
constexpr int kImpLooks = 4;
constexpr std::array kPastimes{art::Move::Dance, art::Move::Idle, art::Move::Laugh};

/// Makes a demon that has lost its footing plummet, head first and towards the middle of the pit.
class Tumble : public engine::Component {
public:
    Tumble(engine::Node& figure, const engine::Node& pit) : _figure(figure), _pit(pit), _upright(figure.LocalRotation())
    {
    }

private:
    void OnFixedUpdate() override
    {
        Node().Get<engine::RigidBody>().AddForce(-engine::kUp * kExtraGravity, engine::ForceMode::Acceleration);
    }

    void OnLateUpdate() override
    {
        const float sunk = std::max(0.0f, -Node().Position().y);
        const Vec3 toPit = engine::ClampLength(Node().ToLocal(_pit->Position()) * Vec3(1, 0, 1), kHoleRadius);
        _figure->SetLocalPosition(toPit * engine::Clamp01(sunk) * 0.6f);
        _figure->SetLocalRotation(engine::AngleAxis(sunk * kTumbleDegreesPerUnit, glm::cross(engine::kUp, toPit)) *
                                  _upright);
    }

    engine::Ref<engine::Node> _figure;
    engine::Ref<const engine::Node> _pit;
    engine::Quat _upright;
};

/// The shaft, and a ring of teeth that makes a maw of it.
MeshData Maw()
{
    MeshData maw = shapes::Lathe({{kHoleRadius, 0}, {kHoleRadius * 0.95f, -kDepth / 2}, {kHoleRadius, -kDepth}},
                                 art::surfaces::kDarkBasalt, 24);
    const MeshData tooth =
        shapes::Tube(shapes::Bend({{0, -0.15f, kHoleRadius}, 0.17f}, {{0, 0.25f, kHoleRadius}, 0.13f},
                                  {{0, 0.3f, kHoleRadius - 0.36f}, 0.02f}),
                     art::surfaces::kBone, 5, 7);
    for (int i = 0; i < kTeeth; ++i) {
        maw.Add(tooth, {.Euler = {0, 360.0f * (static_cast<float>(i) + 0.5f) / kTeeth, 0}});
    }
    return maw;
}

HellPitBehaviour& AddPit(Node& root)
{
    Node& node = root.AddChild("HellPit", {.Position = kStart});
    node.Add<engine::CapsuleCollider>(kGripRadius, 2 * (kDepth + kGripRadius)).IsTrigger = true;
    AddModel(node, "Maw", Mesh::Named("pit/maw", Maw), {}, {.CastsShadow = false});
    art::AddGlow(node, {0, 0.3f, 0}, 4 * kHoleRadius, art::colors::kLavaOrange.WithAlpha(0.45f));
    const Mesh rim = Mesh::Named(
        "pit/rim", [] { return shapes::Ring(kHoleRadius + 0.12f, 0.17f, art::Glowing(engine::kWhite, 0.6f), 36); });

    HellPitBehaviour& pit = node.Add<HellPitBehaviour>();
    pit.Rim = AddModel(node, "Rim", rim).Get<engine::MeshRenderer>();
    pit.DefaultColor = art::colors::kLavaOrange;
    pit.TriggeredColor = art::colors::kLavaYellow;
    pit.BurstParticle = art::AddEffect(node, art::Effect::FireBurst, {0, -0.3f, 0}, {.Scale = 1.1f});
    pit.Particles = {art::AddEmbers(node, {0, 0, 0}, {kHoleRadius, 1.5f, kHoleRadius}, 10)};
    return pit;
}

void AddGround(Node& root, HellPitBehaviour& pit)
{
    const Vec3 middle{kFloor.Center().x, 0, kFloor.Center().y};
    const auto slab = [&](const char* name, float top, float thickness) -> engine::BoxCollider& {
        return root.AddChild(name, {.Position = middle})
            .Add<engine::BoxCollider>(Vec3(kFloor.Size().x, thickness, kFloor.Size().y),
                                      engine::kUp * (top - thickness / 2));
    };
    pit.GroundCollider = slab("Ground", 0, kFloorThickness);
    // Thick, so that no demon can fall through it between two physics steps.
    engine::BoxCollider& border = slab("Border", -kDepth, 4);
    border.IsTrigger = true;
    border.Node().Add<HellPitBorderBehaviour>(pit);
    AddHoledFloor(root, kFloor, pit.Node(), kHoleRadius);
}

/// Columns of basalt hold the floor up on every side, with a torch on some.
void AddKerb(Node& root)
{
    constexpr int kTorchEvery = 5;
    int variant = 0;
    const auto addColumn = [&](Vec2 place, bool hasTorch) {
        const Vec3 top{place.x, hasTorch ? 0.8f : 0.12f + 0.1f * static_cast<float>(++variant % 3), place.y};
        AddModel(root, "Kerb", art::RockMesh(0.72f, kDepth + 1, variant % 4), {.Position = top});
        if (hasTorch) {
            art::AddEffect(root, art::Effect::Fire, top);
        }
    };
    const engine::Rect line{kFloor.Min - 0.45f, kFloor.Max + 0.45f};
    const glm::ivec2 counts(line.Size() / kKerbSpacing);
    for (const float side : {0.0f, 1.0f}) {
        for (int i = 0; i <= counts.y; ++i) {
            addColumn(line.At({side, static_cast<float>(i) / static_cast<float>(counts.y)}), i % kTorchEvery == 0);
        }
        for (int i = 1; i < counts.x; ++i) {
            addColumn(line.At({static_cast<float>(i) / static_cast<float>(counts.x), side}), false);
        }
    }
}

CrowdMember& AddDemon(Node& body, int index, const HellPitBehaviour& pit)
{
    art::Figure& figure = AddWatcher(body, art::ImpLook(index % kImpLooks), pit, art::Expression::Scared);
    figure.On("Idle", kPastimes[index % kPastimes.size()]).On("Hell", art::Move::Fall);
    body.Add<Tumble>(figure.Node(), pit.Node());

    ObstaclesBehaviour& demon = body.Add<ObstaclesBehaviour>();
    demon.Animator = figure.Animator;
    return demon;
}

MiniGameManager& BuildPit(Node& root)
{
    auto& manager = root.Add<HellPitMinigameManager>();
    engine::Skybox sky = art::HellSky(kShot.Distance + 4);
    sky.GroundGlowHeights -= kLift;
    manager.Lighting = {.CustomSkyBox = sky,
                        .CustomSun = art::AddHellSun(root),
                        .UseCustomShadowDistance = true,
                        .CustomShadowDistance = 34};
    art::AddHellBackdrop(
        root, {.Center = {0, -kLift, kFloor.Center().y}, .Size = kFloor.Size() + Vec2(3.5f, -5), .HasFloor = false});
    AddKerb(root);

    HellPitBehaviour& pit = AddPit(root);
    AddGround(root, pit);
    manager.Opening = pit;
    AddPlay(manager, kShot, DemonCrowds(),
            [&pit](Node& body, int index) -> CrowdMember& { return AddDemon(body, index, pit); });
    return manager;
}

}  // namespace

MiniGameEntry HellPit()
{
    return {MiniGameTypes::HellPit, static_cast<int>(DemonCrowds().size()), BuildPit};
}

}  // namespace game::pit_and_portal
