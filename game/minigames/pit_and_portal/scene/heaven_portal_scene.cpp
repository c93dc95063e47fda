#include <array>

#include "engine/motion/tween.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/marble.h"
#include "game/minigames/pit_and_portal/pit_and_portal.h"
#include "game/minigames/pit_and_portal/rules/heaven_portal.h"
#include "game/minigames/pit_and_portal/scene/pieces.h"

namespace game::pit_and_portal {
namespace {

using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;
namespace colors = art::colors;

constexpr art::Shot kShot{.Target = {0, 0, 3}, .Distance = 21, .Pitch = 40, .FieldOfView = 46};
constexpr Vec3 kStart{0, 0, -2.8f};

constexpr float kPortalRadius = 1.15f;
constexpr float kHeavenHeight = 3.6f;
constexpr float kTile = 1.4f;
constexpr glm::ivec2 kTiles{6, 10};
constexpr Vec2 kFloorSize = Vec2(kTiles) * kTile;
constexpr Vec3 kFloorCenter{0, 0, 2.25f};
/// Small enough for neighbours' wings not to hide faces.
constexpr float kAngelScale = 0.88f;
constexpr float kSpinSeconds = 8;
/// How often a sinking angel looks whether it has landed.
constexpr float kLandingCheckSeconds = 0.1f;
constexpr std::array kPastimes{art::Move::Idle, art::Move::Pray, art::Move::Idle};

/// A terrace of blue tiles with golden studs, in a marble frame.
MeshData Terrace()
{
    constexpr std::array kBlues{colors::kHeavenBlue, engine::Rgb(0x3B93F5)};
    const MeshData stud = shapes::Box({0.2f, 0.04f, 0.2f}, 0, art::surfaces::kGold);
    MeshData terrace;
    for (int x = 0; x < kTiles.x; ++x) {
        for (int z = 0; z < kTiles.y; ++z) {
            const Vec2 corner = Vec2(x, z) * kTile - kFloorSize / 2.0f;
            terrace.Add(shapes::Quad(Vec2(kTile), art::Matte(kBlues[(x + z) % 2])),
                        {.Position = {corner.x + kTile / 2, 0, corner.y + kTile / 2}, .Euler = {90, 0, 0}});
            if (x > 0 && z > 0) {
                terrace.Add(stud, {.Position = {corner.x, 0, corner.y}, .Euler = {0, 45, 0}});
            }
        }
    }
    terrace.Add(shapes::Box({kFloorSize.x + 0.3f, 0.2f, kFloorSize.y + 0.3f}, 0.08f, art::surfaces::kGold),
                {.Position = {0, -0.12f, 0}});
    return terrace.Add(shapes::Box({kFloorSize.x + 1.1f, 0.8f, kFloorSize.y + 1.1f}, 0.15f, art::surfaces::kMarble),
                       {.Position = {0, -0.48f, 0}});
}

void AddScenery(Node& root)
{
    art::AddHeavenBackdrop(root, {.Center = kFloorCenter, .Size = kFloorSize + Vec2(0.6f, 0), .HasFloor = false});
    Node& terrace = AddModel(root, "Terrace", Mesh::Named("portal/terrace", Terrace), {.Position = kFloorCenter},
                             {.CastsShadow = false});
    terrace.Add<engine::BoxCollider>(Vec3(kFloorSize.x, 1, kFloorSize.y), Vec3(0, -0.5f, 0));
    terrace.Add<HeavenPortalBorderBehaviour>();
    for (const float side : {-0.5f, 0.5f}) {
        for (const float along : {0.1f, 0.5f}) {
            art::AddColumn(terrace, {side * (kFloorSize.x + 0.9f), -0.1f, along * kFloorSize.y}, 2.2f, 0.85f);
        }
    }
}

/// A tube of light that fades out as it goes up.
MeshData Beam()
{
    MeshData beam = shapes::Lathe(
        {{kPortalRadius, 0}, {kPortalRadius * 0.9f, kHeavenHeight / 2}, {kPortalRadius, kHeavenHeight + 1.5f}}, {}, 28);
    return beam.Edit([](engine::Vertex& vertex) {
        vertex.Paint.Albedo =
            colors::kPaleGold.WithAlpha(0.5f * engine::InverseLerp(kHeavenHeight + 1.5f, 0, vertex.Position.y));
    });
}

/// A disc of light with a golden sun on it.
MeshData Sigil()
{
    MeshData sigil = shapes::Disc(kPortalRadius, art::Glowing(engine::Rgb(0xFFFFF4)), 28);
    return sigil.Add(shapes::Prism(shapes::StarOutline(8, kPortalRadius * 0.88f, kPortalRadius * 0.45f), 0.04f, 0.01f,
                                   art::Glowing(colors::kOrange)),
                     {.Euler = {90, 0, 0}});
}

HeavenPortalBehaviour& AddPortal(Node& root)
{
    Node& node = root.AddChild("HeavenPortal", {.Position = kStart});
    Node& sigil = AddModel(node, "Sigil", Mesh::Named("portal/sigil", Sigil), {.Position = {0, 0.04f, 0}},
                           {.CastsShadow = false});
    engine::Tween::RotateAround(sigil, engine::kUp, 360, kSpinSeconds).Loop();
    AddModel(node, "Beam", Mesh::Named("portal/beam", Beam), {},
             {.Shade = engine::Shading::Unlit, .Blend = engine::Blending::Alpha, .CastsShadow = false});
    const Mesh rim =
        Mesh::Named("portal/rim", [] { return shapes::Ring(kPortalRadius, 0.14f, art::Glossy(engine::kWhite), 36); });

    HeavenPortalBehaviour& portal = node.Add<HeavenPortalBehaviour>();
    // It reaches well past the heaven point, or an angel would leave it just before arriving.
    portal.HoleCollider = node.Add<engine::CapsuleCollider>(kPortalRadius, 2 * (kHeavenHeight + 2 * kPortalRadius));
    portal.HoleCollider->IsTrigger = true;
    portal.HoleCollider->SetEnabled(false);
    portal.HeavenPointHolder = node.AddChild("HeavenPoint", {.Position = engine::kUp * kHeavenHeight});
    portal.Rim = AddModel(node, "Rim", rim).Get<engine::MeshRenderer>();
    portal.DefaultColor = colors::kGold;
    portal.TriggeredColor = colors::kLemon;
    portal.BurstParticle =
        art::AddEffect(node, art::Effect::Sparkles, engine::kUp * (kHeavenHeight + 0.6f), {.Scale = 1.8f});
    portal.Particles = {art::AddTwinkles(node, engine::kUp * kHeavenHeight / 2.0f,
                                         {2 * kPortalRadius, kHeavenHeight, 2 * kPortalRadius})};
    return portal;
}

CrowdMember& AddAngel(Node& body, int index, HeavenPortalBehaviour& portal)
{
    // Its tweens alone move it; the body is there to notice the floor.
    body.Get<engine::RigidBody>().FrozenPosition.y = true;
    body.SetLocalScale(kAngelScale);
    auto& angel = body.Add<HeavenPortalObstaclesBehaviour>();
    angel.HolyParticle = art::AddEffect(body, art::Effect::Sparkles, engine::kUp);
    angel.OnRiseToHeaven.Add(&portal, [&portal] { portal.BurstParticle->Play(); });

    art::Figure& figure = AddWatcher(body, art::AngelLook(index), portal, art::Expression::Laughing);
    figure.On("Idle", kPastimes[index % kPastimes.size()]).On("Heaven", art::Move::Rise);
    engine::Clip sink = figure.MakeClip(art::Move::Fall);
    for (int check = 1; static_cast<float>(check) * kLandingCheckSeconds <= sink.Length(); ++check) {
        sink.Event(static_cast<float>(check) * kLandingCheckSeconds, [&angel] { angel.CheckForStandUp(); });
    }
    angel.Animator = figure.Animator->AddTriggeredState("Hell", std::move(sink));
    return angel;
}

MiniGameManager& BuildPortal(Node& root)
{
    auto& manager = root.Add<HeavenPortalMinigameManager>();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(kShot.Distance + 4), .CustomSun = art::AddHeavenSun(root)};
    AddScenery(root);

    HeavenPortalBehaviour& portal = AddPortal(root);
    manager.Opening = portal;
    AddPlay(manager, kShot, AngelCrowds(),
            [&portal](Node& body, int index) -> CrowdMember& { return AddAngel(body, index, portal); });
    return manager;
}

}  // namespace

MiniGameEntry HeavenPortal()
{
    return {MiniGameTypes::HeavenPortal, static_cast<int>(AngelCrowds().size()), BuildPortal};
}

}  // namespace game::pit_and_portal
