#include <array>

#include "engine/motion/tween.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/cracks.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/sky.h"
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

constexpr Staging kStaging{
    .Play = {.Target = {0, 0.6f, 4.2f}, .Distance = 22, .Pitch = 32, .FieldOfView = 40},
    .Finale = {.Target = {0, 1.2f, 13}, .Distance = 16.5f, .Pitch = 28, .FieldOfView = 40},
};
constexpr Vec3 kStart{0, 0, -2.8f};

constexpr float kPortalRadius = 1.15f;
/// Low enough that an angel rising at the far end of the floor stays below the HUD.
constexpr float kHeavenHeight = 3.1f;
/// The light goes on up past the heaven point, and fades before it reaches the HUD.
constexpr float kBeamHeight = 3.5f;
/// The basalt that the angels are stranded on, a little wider than the portal's reach.
constexpr Vec2 kFloorSize{8.6f, 13.4f};
constexpr Vec3 kFloorCenter{0, 0, 2.25f};
/// Big enough to read their faces; neighbours' wings still clear them.
constexpr float kAngelScale = 1.2f;
constexpr float kSpinSeconds = 8;
/// How often a sinking angel looks whether it has landed.
constexpr float kLandingCheckSeconds = 0.1f;
constexpr std::array kPastimes{art::Move::Cower, art::Move::Pray, art::Move::Cry};

/// Where the saved gather: a shore of heaven's clouds beyond the lava, behind the far end of the floor.
constexpr Vec3 kHeaven{0, -0.1f, 13};
constexpr int kCracks = 16;
constexpr int kEmbers = 30;
constexpr float kHeavenCloudRadius = 3.4f;
/// The saved stand in rows of this many, in front of the gate.
constexpr int kChoirRow = 6;
constexpr Vec2 kChoirSpacing{1.05f, 0.7f};
constexpr float kChoirFront = 1.2f;
/// Smaller than on the floor, as if far off; the finale's camera comes close.
constexpr float kChoirScale = 0.7f;

void AddScenery(Node& root)
{
    art::AddHellBackdrop(root, {.Center = kFloorCenter, .Size = kFloorSize, .HasLandmark = false});
    // The floor that sinking angels land on is flat, whatever the stones look like.
    Node& floor = root.AddChild("Floor", {.Position = kFloorCenter});
    floor.Add<engine::BoxCollider>(Vec3(kFloorSize.x, 1, kFloorSize.y), Vec3(0, -0.5f, 0));
    floor.Add<HeavenPortalBorderBehaviour>();
    art::AddLavaCracks(root, kFloorCenter, kFloorSize - Vec2(0.8f), kCracks, 2);
    art::AddEmbers(root, kFloorCenter + engine::kUp * 1.5f, {kFloorSize.x, 3, kFloorSize.y}, kEmbers);
}

/// The saved angels, who appear one by one on heaven's cloud as the portal lifts them out.
class Choir : public engine::Component {
public:
    void Welcome(const art::Look& look)
    {
        const int place = _count++;
        const int row = place / kChoirRow;
        const float column = static_cast<float>(place % kChoirRow) - (kChoirRow - 1) / 2.0f;
        // Each row stands a little behind the last, shifted by half a place, so that no head hides another.
        const Vec3 spot{(column + (row % 2 == 0 ? 0 : 0.5f)) * kChoirSpacing.x, 0,
                        kChoirSpacing.y * static_cast<float>(row) - kChoirFront};
        art::Figure& angel =
            art::AddFigure(Node(), look, {spot, art::kFacingCamera, Vec3(kChoirScale)}, art::Detail::Far);
        angel.On("Idle", art::Move::Hover);
        angel.Play(art::Move::Cheer);
        art::PlayEffect(Node(), art::Effect::Sparkles, angel.Node().Position() + engine::kUp);
    }

    /// All of them cheer, in sparkles and confetti. A beam of light here would hide the gate.
    void Celebrate()
    {
        for (const engine::Ref<art::Figure>& angel : Node().FindAllInChildren<art::Figure>()) {
            angel->Play(art::Move::Cheer);
        }
        art::PlayEffect(Node(), art::Effect::Sparkles, Node().Position() + engine::kUp, {.Scale = 2.5f});
        art::PlayEffect(Node(), art::Effect::Confetti, Node().Position() + engine::kUp * 2.5f, {.Scale = 2.2f});
    }

private:
    int _count = 0;
};

Choir& AddHeaven(Node& root)
{
    Node& heaven = root.AddChild("Heaven", {.Position = kHeaven});
    art::AddGlow(heaven, {0, 1.2f, 1}, 6.5f, engine::Rgb(0xFFF2C0, 0.9f));
    art::AddRays(heaven, {0, 1.1f, 1.2f}, 4.2f, engine::Rgb(0xFFF8D8, 0.5f));
    art::AddCloudPlatform(heaven, Vec3(0), kHeavenCloudRadius, 0.05f);
    for (const float side : {-1.0f, 1.0f}) {
        art::AddCloud(heaven, {side * 4.6f, -0.5f, 0.8f}, 1.2f, side < 0 ? 1 : 2);
    }
    art::AddHeavenGate(heaven, {.Position = {0, 0, 1.4f}, .Scale = Vec3(0.42f)}).SetOpenness(1);
    return heaven.Add<Choir>();
}

/// A column of light that fades out as it goes up, with a brighter core.
MeshData Beam()
{
    const auto column = [](float radius, float strength) {
        MeshData part =
            shapes::Lathe({{radius, 0}, {radius * 0.92f, kHeavenHeight / 2}, {radius * 1.1f, kBeamHeight}}, {}, 28);
        return part.Edit([strength](engine::Vertex& vertex) {
            vertex.Paint.Albedo = colors::kPaleGold.WithAlpha(
                strength * engine::SmoothStep(kBeamHeight, kHeavenHeight * 0.4f, vertex.Position.y));
        });
    };
    return column(kPortalRadius, 0.75f).Add(column(kPortalRadius * 0.55f, 0.9f));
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
             {.Shade = engine::Shading::Unlit, .Blend = engine::Blending::Screen, .CastsShadow = false});
    art::AddGlow(node, {0, 0.4f, 0}, 4 * kPortalRadius, engine::Rgb(0xFFF4C8, 0.85f));
    art::AddGlow(node, engine::kUp * kHeavenHeight, 4 * kPortalRadius, engine::Rgb(0xFFFFF0, 0.6f));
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
        art::AddEffect(node, art::Effect::Sparkles, engine::kUp * (kHeavenHeight + 0.3f), {.Scale = 1.6f});
    portal.Particles = {art::AddTwinkles(node, engine::kUp * kHeavenHeight / 2.0f,
                                         {2 * kPortalRadius, kHeavenHeight, 2 * kPortalRadius})};
    return portal;
}

CrowdMember& AddAngel(Node& body, int index, HeavenPortalBehaviour& portal, Choir& choir)
{
    // Its tweens alone move it; the body is there to notice the floor.
    body.Get<engine::RigidBody>().FrozenPosition.y = true;
    auto& angel = body.Add<HeavenPortalObstaclesBehaviour>();
    angel.HolyParticle = art::AddEffect(body, art::Effect::Sparkles, engine::kUp);
    angel.OnRiseToHeaven.Add(&portal, [&portal, &choir, index] {
        portal.BurstParticle->Play();
        choir.Welcome(art::AngelLook(index));
    });

    art::Figure& figure =
        AddWatcher(body, art::AngelLook(index), portal,
                   {.WhenNear = art::Expression::Laughing, .Calm = art::Expression::Scared, .Scale = kAngelScale});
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
    manager.Lighting = {.CustomSkyBox = art::HellSky(kStaging.Play.Distance + 4), .CustomSun = art::AddHellSun(root)};
    AddScenery(root);
    Choir& choir = AddHeaven(root);

    HeavenPortalBehaviour& portal = AddPortal(root);
    manager.Opening = portal;
    manager.Cleared.Add(&choir, [&choir] { choir.Celebrate(); });
    AddPlay(manager, kStaging, AngelCrowds(),
            [&portal, &choir](Node& body, int index) -> CrowdMember& { return AddAngel(body, index, portal, choir); });
    return manager;
}

}  // namespace

MiniGameEntry HeavenPortal()
{
    return {MiniGameTypes::HeavenPortal, static_cast<int>(AngelCrowds().size()), BuildPortal};
}

}  // namespace game::pit_and_portal
