#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/minigames/demon_wing_shoot/rules/arrow_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/demon_wing_shoot_mini_game_manager.h"
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/wing_spawner.h"
#include "game/minigames/demon_wing_shoot/scene/pieces.h"
#include "game/minigames/demon_wing_shoot/scene/range_meshes.h"

namespace game::demon_wing_shoot {
namespace {

using namespace engine;
using art::Effect;

/// Big and bright enough to be the eye's target across the middle of the picture.
constexpr float kWingScale = 1.3f;
/// Lifts the dark bat wings towards their glow.
constexpr Color kWingSheen = art::colors::kPink.WithAlpha(0.22f);
constexpr Color kHitFlash = kWhite.WithAlpha(0.9f);
constexpr float kHitFlashSeconds = 0.22f;
/// The camera's start at a hit: a short jolt that dies away.
constexpr float kNudgeHeight = 0.12f;
constexpr float kNudgeSeconds = 0.28f;
constexpr float kNudgeWobbles = 2.5f;
/// Round the core and the wings' inner halves, in the wing's own space.
constexpr Vec3 kWingBox{2.6f, 1.4f, 0.7f};
constexpr Vec3 kWingBoxCenter{0, 0.25f, 0};
constexpr float kBobSeconds = 0.7f;
constexpr float kFallSeconds = 0.9f;
constexpr Vec3 kFallen{0, -2.4f, 0};

/// A wall far behind the lane and a floor under the whole range, which catch every arrow that misses.
void AddBackstop(Node& root)
{
    const auto wall = [&root](const char* name, Vec3 center, Vec3 size) {
        Node& node = root.AddChild(name, {.Position = center}).SetTag(ArrowBehaviour::kBackstopTag);
        node.Add<RigidBody>().IsKinematic = true;
        node.Add<BoxCollider>(size);
    };
    wall("Backstop", {0, 6, 7}, {70, 40, 2});
    wall("Ground", {0, -0.9f, -1.5f}, {70, 1, 17});
}

Animator& AddFlight(Node& node, Node& model, WingBehaviour& wing)
{
    Clip fly = Clip(kBobSeconds)
                   .Offset(model, {{0, Vec3(0)}, {kBobSeconds / 2, {0, 0.18f, 0}}, {kBobSeconds, Vec3(0)}})
                   .Turn(model, {{0, {0, 0, -6}}, {kBobSeconds / 2, {0, 0, 6}}, {kBobSeconds, {0, 0, -6}}})
                   .Loop();
    Clip hit = Clip(kFallSeconds)
                   .Offset(model, {{0, Vec3(0)}, {0.15f, {0, 0.3f, 0}}, {kFallSeconds, kFallen}})
                   .Turn(model, {{0, Vec3(0)}, {kFallSeconds, {40, 0, 600}}})
                   .Scale(model, {{0, 1.0f}, {0.12f, 1.25f}, {kFallSeconds, 0.15f}})
                   .Event(kFallSeconds, [&wing] { wing.KillDuckWithAnimEvent(); });
    return node.Add<Animator>().AddState("Fly", std::move(fly)).AddTriggeredState(WingBehaviour::kHit, std::move(hit));
}

/// Mixes every model of the wing towards a colour, by the colour's alpha.
void Tint(const std::vector<Ref<MeshRenderer>>& models, Color flash)
{
    for (const Ref<MeshRenderer>& model : models) {
        model->Material.Flash = flash;
    }
}

/// A white flash on the wing that fades back to its sheen.
void FlashAtHit(Node& model)
{
    auto models = model.FindAllInChildren<MeshRenderer>(Search::IncludeInactive);
    Tween::Value(model, kHitFlash, kWingSheen, kHitFlashSeconds, [models](Color flash) { Tint(models, flash); });
}

/// Jolts the camera up and lets it settle back where it stands.
void NudgeCamera(Node& view)
{
    const Vec3 rest = kShot.ToPose().Position;
    Tween::CancelAll(view);
    Tween::Value(view, 1.0f, 0.0f, kNudgeSeconds, [&view, rest](float left) {
        const float wobble = SinDegrees(360 * kNudgeWobbles * (1 - left));
        view.SetPosition(rest + kUp * (kNudgeHeight * left * wobble));
    }).OnComplete([&view, rest] { view.SetPosition(rest); });
}

WingBehaviour& AddWing(Node& flock, Node& root, Node& view, bool isBonus)
{
    Node& node = flock.AddChild(isBonus ? "BonusWing" : "Wing", {.Scale = Vec3(kWingScale)})
                     .SetTag(ArrowBehaviour::kWingTag)
                     .SetActive(false);
    auto& body = node.Add<RigidBody>();
    body.IsKinematic = true;
    body.UsesGravity = false;
    auto& box = node.Add<BoxCollider>(kWingBox, kWingBoxCenter);
    box.IsTrigger = true;

    Node& model = node.AddChild("Model");
    AddModel(model, "Core", WingCoreMesh(isBonus), {}, {.Outline = art::kFigureOutline, .CastsShadow = false});
    art::Wings& wings = art::AddWings(model, art::WingStyle::Bat, art::Detail::Crowd);
    wings.Effort = 1;
    wings.Node().SetLocalPosition({0, 0.1f, 0.05f});
    const Color glow = isBonus ? art::colors::kGold : art::colors::kPink;
    art::AddGlow(model, {0, 0.1f, 0.3f}, 3.4f, glow.WithAlpha(0.7f));
    Tint(model.FindAllInChildren<MeshRenderer>(Search::IncludeInactive), kWingSheen);
    if (isBonus) {
        art::AddEffect(model, Effect::SparkleTrail);
    }

    auto& wing = node.Add<WingBehaviour>();
    wing.IsBonusWing = isBonus;
    wing.Collider = box;
    wing.WingAnimator = AddFlight(node, model, wing);
    wing.WingDown.Add(&wing, [&root, &node, &model, &view, isBonus](bool /*isBonus*/) {
        const Vec3 where = node.Position();
        FlashAtHit(model);
        NudgeCamera(view);
        art::PlayEffect(root, Effect::Hit, where, {.Scale = 2.2f});
        // The wing bursts into violet shards and feathers.
        art::PlayEffect(root, Effect::Confetti, where, {.Scale = 0.55f, .Tint = art::colors::kViolet});
        art::PlayEffect(root, Effect::Sparkles, where, {.Tint = isBonus ? art::colors::kGold : art::colors::kLilac});
        art::PlayEffect(root, Effect::Puff, where, {.Scale = 1.3f, .Tint = art::colors::kViolet});
        art::PlayEffect(root, Effect::Coins, where);
    });
    return wing;
}

}  // namespace

void AddWings(Node& root, DemonWingShootMiniGameManager& manager, const RangeLayout& layout)
{
    auto& spawner = root.AddChild("WingSpawner").Add<WingSpawner>();
    for (const Vec3& point : layout.SpawnPoints) {
        spawner.SpawnPoints.emplace_back(spawner.Node().AddChild("SpawnPoint", {.Position = point}));
    }
    Node& flock = root.AddChild("Wings");
    for (const bool isBonus : layout.Wings) {
        spawner.Wings.emplace_back(AddWing(flock, root, manager.WingShootCamera->Node(), isBonus));
    }
    manager.Spawner = spawner;
    AddBackstop(root);
}

}  // namespace game::demon_wing_shoot
