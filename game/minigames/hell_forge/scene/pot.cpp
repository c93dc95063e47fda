#include "engine/physics/rigid_body.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/effects/lava_stream.h"
#include "game/art/effects/pictures.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/hell_forge/scene/pieces.h"

namespace game::hell_forge {
namespace {

using namespace engine;

// The pot hangs from the top of its bail, which is its node's origin, so that it tilts about where it hangs.
constexpr float kRimHeight = -0.7f;
constexpr float kRimRadius = 0.66f;
/// On the rim, to the left: a tilt of 45 degrees brings it under the point where the pot hangs.
constexpr Vec3 kSpoutPlace{-0.66f, -0.66f, 0};
/// Down and to the left, which is straight down once the pot is tilted.
constexpr Vec3 kSpoutAim{-1, -1, 0};
constexpr float kStreamRadius = 0.16f;
constexpr float kChainLength = 3.4f;
constexpr float kLinkSpacing = 0.12f;
constexpr Surface kIron{Rgb(0x4A3A60), 0.55f, 0.6f, 0};
/// The lip is hot from the lava.
constexpr Surface kHotIron{Rgb(0xFF6A30), 0.4f, 0.3f, 0.45f};
constexpr Vec3 kCheckerSize{0.26f, 0.6f, 0.26f};
constexpr float kIndicatorSize = 0.7f;
constexpr float kBubbleRadius = 0.09f;
constexpr Vec3 kBubbles[] = {{0.2f, 0, 0.15f}, {-0.25f, 0, -0.1f}, {0.05f, 0, -0.3f}};

MeshData BuildCrucible()
{
    MeshData pot = shapes::Lathe({{0, -1.55f},
                                  {0.38f, -1.53f},
                                  {0.52f, -1.42f},
                                  {0.6f, -1.2f},
                                  {0.64f, -0.9f},
                                  {0.62f, -0.78f},
                                  {kRimRadius, -0.74f},
                                  {kRimRadius, kRimHeight}},
                                 kIron, 20);
    pot.Add(shapes::Ring(kRimRadius, 0.06f, kHotIron, 24, 6), {.Position = kUp * kRimHeight});
    pot.Add(shapes::Ring(0.61f, 0.05f, kIron, 20, 5), {.Position = kUp * -1.1f});
    // The lip that the lava leaves by.
    pot.Add(shapes::Rod({kSpoutPlace * 0.8f, 0.12f}, {kSpoutPlace + Vec3(-0.08f, 0.02f, 0), 0.09f}, kHotIron, 8));
    // The bail, and the lugs that hold it.
    pot.Add(
        shapes::Tube(shapes::Bend({{-0.7f, -0.85f, 0}, 0.045f}, {{0, 0.78f, 0}, 0.045f}, {{0.7f, -0.85f, 0}, 0.045f}),
                     kIron, 14, 6));
    for (const float side : {-1.0f, 1.0f}) {
        pot.Add(shapes::Sphere(0.09f, kIron, 8), {.Position = {side * 0.68f, -0.88f, 0}});
    }
    return pot;
}

/// Links that alternate in their turn, from the bail's top up.
MeshData BuildChain()
{
    MeshData chain;
    int index = 0;
    for (float height = 0; height < kChainLength; height += kLinkSpacing) {
        chain.Add(
            shapes::Ring(0.065f, 0.022f, kIron, 10, 4),
            {.Position = kUp * height, .Euler = {90, index % 2 == 0 ? 0.0f : 90.0f, 0}, .Scale = {0.8f, 1, 1.3f}});
        ++index;
    }
    return chain;
}

/// Keeps the chain hanging straight while the pot tilts under it.
class Plumb : public Component {
    void OnLateUpdate() override { Node().SetRotation(Quat(1, 0, 0, 0)); }
};

/// Answers every touch: the pot gives a little jolt and spits sparks as it is grabbed, and lets off steam when let go.
class PotJolt : public Component {
public:
    Ref<LavaPotController> Pot;
    Ref<engine::Node> Crucible;
    /// Holds the effects, which must not tilt with the pot.
    Ref<engine::Node> Stage;

private:
    void OnStart() override
    {
        Pot->InputManager->OnSelected.Add(this, [this](Vec3) { Jolt(); });
        Pot->InputManager->OnRelease.Add(this, [this] {
            art::PlayEffect(*Stage, art::Effect::Smoke, Pot->Node().Position() + kUp * kRimHeight, {.Scale = 0.45f});
        });
    }

    void Jolt()
    {
        Tween::CancelAll(*Crucible);
        Crucible->SetLocalScale(Vec3(1));
        Tween::Scale(*Crucible, {1.08f, 0.92f, 1.08f}, 0.08f).PingPong(1);
        art::PlayEffect(*Stage, art::Effect::Sparkles, Pot->Node().Position() + kUp * kRimHeight,
                        {.Scale = 0.6f, .Tint = art::colors::kLavaOrange});
    }
};

void AddLava(Node& pot)
{
    const Material lava = art::LavaMaterial(9);
    AddModel(pot, "Lava", Mesh::Named("forge pot lava", [] { return shapes::Disc(kRimRadius - 0.05f, {}, 20); }),
             {.Position = kUp * (kRimHeight - 0.06f)}, lava);
    const Mesh bubble = Mesh::Named("forge bubble", [] { return shapes::Sphere(kBubbleRadius, {}, 8); });
    float delay = 0;
    for (const Vec3& place : kBubbles) {
        Node& node = AddModel(pot, "Bubble", bubble, {.Position = place + kUp * (kRimHeight - 0.06f)}, lava);
        Tween::Scale(node, Vec3(0.2f), 0.45f).Eased(Ease::InOutSine).Delayed(delay).PingPong();
        delay += 0.3f;
    }
    art::AddGlow(pot, kUp * (kRimHeight + 0.15f), 1.9f, art::colors::kLavaOrange.WithAlpha(0.55f));
}

Node& AddIndicator(ForgeChecker& checker)
{
    Node& indicator = checker.Node().AddChild("Indicator", {.Position = kUp * 0.03f, .Euler = {90, 0, 0}});
    auto& ring = indicator.Add<SpriteRenderer>();
    ring.Picture = art::pictures::Ring();
    ring.Size = Vec2(kIndicatorSize);
    ring.Tint = art::colors::kLavaYellow.WithAlpha(0.85f);
    ring.Blend = Blending::Screen;
    indicator.SetActive(false);
    return indicator;
}

}  // namespace

ForgeChecker& AddChecker(Node& parent, HellForgeMinigameManager& manager)
{
    Node& node = parent.AddChild("Checker", {.Position = {kPotStart.x, kMouldTop, kPotStart.z}});
    node.Add<RigidBody>().IsKinematic = true;
    auto& box = node.Add<BoxCollider>(kCheckerSize);
    box.IsTrigger = true;
    box.SetEnabled(false);
    auto& checker = node.Add<ForgeChecker>();
    checker.Collider = box;
    checker.Manager = manager;
    manager.Checker = checker;
    return checker;
}

LavaPotController& AddPot(Node& parent, HellForgeInputManager& input, ForgeChecker& checker, HellForgeCamera& camera)
{
    Node& node = parent.AddChild("Pot", {.Position = kPotStart});
    Node& crucible = node.AddChild("Body");
    AddModel(crucible, "Crucible", Mesh::Named("forge crucible", BuildCrucible));
    AddLava(crucible);
    Node& chain = node.AddChild("Chain");
    chain.Add<art::Scenery>();
    chain.Add<Plumb>();
    AddModel(chain, "Links", Mesh::Named("forge chain", BuildChain), {}, {.CastsShadow = false});

    Node& spout = node.AddChild("Spout", {.Position = kSpoutPlace});
    spout.SetLocalRotation(LookRotation(glm::normalize(kSpoutAim), kForward));
    checker.Spout = spout;

    auto& pot = node.Add<LavaPotController>();
    pot.InputManager = input;
    pot.Checker = checker;
    pot.Camera = camera;
    pot.Indicator = AddIndicator(checker);
    pot.Emitter = art::AddLavaStream(parent, spout, kStreamRadius);
    pot.MinX = kPotStart.x - kPotReach.x;
    pot.MaxX = kPotStart.x + kPotReach.x;
    pot.MinZ = kPotStart.z - kPotReach.y;
    pot.MaxZ = kPotStart.z + kPotReach.y;
    auto& jolt = node.Add<PotJolt>();
    jolt.Pot = pot;
    jolt.Crucible = crucible;
    jolt.Stage = parent;
    return pot;
}

}  // namespace game::hell_forge
