#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/minigames/stealth_master/scene/pieces.h"

namespace game::stealth_master {

using namespace engine;

namespace {

constexpr float kDoorWidth = 1.5f;
constexpr float kDoorHeight = 1.05f;
constexpr float kPostWidth = 0.36f;
constexpr float kBarRadius = 0.045f;
constexpr int kBars = 6;
/// The trigger lies just inside the bars.
constexpr Vec3 kThreshold{1.2f, 1.5f, 0.5f};
constexpr float kBurstSeconds = 0.35f;
/// When the thief has turned and walked into the doorway.
constexpr float kCheerAfter = 2.2f;
/// Before he laughs he turns round in the light, to show his face.
constexpr float kTurnBackSeconds = 0.3f;
/// The thief walks into the doorway's light and no further, which keeps him below the HUD's band.
constexpr float kExitBeyond = -0.9f;
constexpr Color kDaylight = Rgb(0xFFE6A0);

/// Two posts of stone and a lintel, with a horned skull over the way out.
MeshData BuildFrame()
{
    const Surface stone = art::Matte(Rgb(0x8A72AA));
    MeshData frame;
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kDoorWidth + kPostWidth) / 2;
        frame.Add(shapes::Box({kPostWidth, kDoorHeight + 0.2f, 0.62f}, 0.06f, stone),
                  {.Position = {x, (kDoorHeight + 0.2f) / 2, 0}});
        frame.Add(shapes::Cone(0.09f, 0.3f, art::surfaces::kBone, 8),
                  {.Position = {side * 0.3f, kDoorHeight + 0.42f, -0.24f}, .Euler = {0, 0, -side * 55}});
    }
    frame.Add(shapes::Box({kDoorWidth + 2 * kPostWidth + 0.1f, 0.3f, 0.66f}, 0.06f, stone),
              {.Position = {0, kDoorHeight + 0.32f, 0}});
    frame.Add(shapes::Sphere(0.18f, art::surfaces::kBone, 10), {.Position = {0, kDoorHeight + 0.32f, -0.34f}});
    return frame;
}

/// An iron grille that fills the doorway.
MeshData BuildBars()
{
    MeshData bars;
    for (int i = 0; i < kBars; ++i) {
        const float x = kDoorWidth * ((static_cast<float>(i) + 0.5f) / kBars - 0.5f);
        bars.Add(shapes::Rod({{x, 0, 0}, kBarRadius}, {{x, kDoorHeight, 0}, kBarRadius}, art::surfaces::kIron, 6));
        bars.Add(shapes::Cone(0.07f, 0.14f, art::surfaces::kGold, 6), {.Position = {x, kDoorHeight, 0}});
    }
    for (const float y : {0.35f, 1.05f}) {
        bars.Add(shapes::Box({kDoorWidth, 0.09f, 0.1f}, 0.02f, art::surfaces::kIron), {.Position = {0, y, 0}});
    }
    bars.Add(shapes::Box({0.22f, 0.28f, 0.14f}, 0.03f, art::surfaces::kGold), {.Position = {0.3f, 0.7f, -0.04f}});
    return bars;
}

/// The bars fly up and away, and the light beyond pours in; the guards stamp with rage, and the thief laughs once he
/// stands in the light.
Clip Burst(Node& bars, Node& light, Node& level, const StealthLevelManager& manager)
{
    Clip burst(kCheerAfter + 0.1f);
    burst.Position(bars, {{0, Vec3(0)}, {kBurstSeconds, {0, kDoorHeight * 0.8f, 0.6f}, Ease::OutBack}});
    burst.Scale(bars, Keys<Vec3>{{0, Vec3(1)}, {kBurstSeconds, {1, 0.15f, 1}}});
    burst.Active(light, {{0, true}});
    burst.Scale(light,
                Keys<Vec3>{{0, Vec3(0.2f)}, {kBurstSeconds, Vec3(1.2f), Ease::OutBack}, {burst.Length(), Vec3(1)}});
    burst.Event(0, [place = Ref(light), root = Ref(level)] {
        art::PlayEffect(*root, art::Effect::Shockwave, place->Position() - kUp * 0.7f);
        art::PlayEffect(*root, art::Effect::Confetti, place->Position());
        art::PlayEffect(*root, art::Effect::Sparkles, place->Position(), {.Scale = 1.6f});
    });
    std::vector<Ref<art::Figure>> guards;
    for (const auto& police : manager.Polices) {
        guards.emplace_back(police->Animator->Node().Get<art::Figure>());
    }
    burst.Event(kBurstSeconds, [guards] {
        for (const auto& guard : guards) {
            guard->Play(art::Move::Stomp);
        }
    });
    burst.Event(kCheerAfter - kTurnBackSeconds, [root = Ref(manager.ThiefMovementController->Node())] {
        Tween::RotateY(*root, 180, kTurnBackSeconds).Eased(Ease::OutSine);
    });
    burst.Event(kCheerAfter, [thief = Ref(manager.ThiefMovementController->PlayerAnimator->Node().Get<art::Figure>())] {
        thief->Play(art::Move::Laugh);
    });
    return burst;
}

}  // namespace

void AddDoor(Node& level, StealthLevelManager& manager)
{
    Node& door = level.AddChild("Door", {.Position = {0, 0, kYardFar + 0.25f}});
    AddModel(door, "Frame", Mesh::Named("yard door frame", BuildFrame));
    Node& bars = door.AddChild("Grille");
    AddModel(bars, "Bars", Mesh::Named("yard door bars", BuildBars));
    bars.Add<BoxCollider>(Vec3(kDoorWidth, 2, 0.3f), kUp);

    Node& light = door.AddChild("Daylight", {.Position = {0, 0.75f, 0.25f}}).SetActive(false);
    art::AddRays(light, Vec3(0), 2.6f, kDaylight.WithAlpha(0.8f));
    art::AddGlow(light, Vec3(0), 2.4f, kDaylight.WithAlpha(0.9f));

    Node& threshold = door.AddChild("Threshold", {.Position = {0, 0, -0.45f}}).SetTag(kDoorTag);
    threshold.Add<BoxCollider>(kThreshold, kUp * kThreshold.y / 2.0f).IsTrigger = true;

    auto& animator = door.Add<Animator>();
    animator.AddState("Shut", Clip()).AddTriggeredState("Completed", Burst(bars, light, level, manager));
    manager.EnvironmentAnimator = animator;
    manager.ExitPoint = door.AddChild("Exit", {.Position = kForward * kExitBeyond});
}

}  // namespace game::stealth_master
