/*
 * Builds the targets of the range: the spawner with its points, one wing for each entry of the
 * layout, and the backstop. A wing waits inactive until it is sent out; its node carries the body,
 * the collider and the rules, while a child model carries all that is seen. When it is hit, a clip
 * plays the fall and its last event reports back to the WingBehaviour. The tags on the nodes are
 * ArrowBehaviour's own, so wings and walls can be told apart.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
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

constexpr float kWingScale = 0.85f;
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
    // The near face is at z = 6. A straight shot from the bow at 40 degrees to the side covers
    // 15.35 in depth and drifts about 12.9, well within the half width of 35.
    wall("Backstop", {0, 6, 7}, {70, 40, 2});
    // The top is at y = -0.4. In depth it reaches from -10, just behind the bow, to 7, so it runs
    // into the wall and leaves no slit.
    wall("Ground", {0, -0.9f, -1.5f}, {70, 1, 17});
}

// The clips move the model and not the node, so bobbing and falling don't disturb the node's place
// on the lane or its box.
Animator& AddFlight(Node& node, Node& model, WingBehaviour& wing)
{
    // First and last keys are equal, so the loop has no jump.
    Clip fly = Clip(kBobSeconds)
                   .Offset(model, {{0, Vec3(0)}, {kBobSeconds / 2, {0, 0.18f, 0}}, {kBobSeconds, Vec3(0)}})
                   .Turn(model, {{0, {0, 0, -6}}, {kBobSeconds / 2, {0, 0, 6}}, {kBobSeconds, {0, 0, -6}}})
                   .Loop();
    // The model pops up and swells, then drops 2.4 while it shrinks to 0.15 and spins 600 degrees,
    // one turn and two thirds. The event must stay at the end, or the wing would be finished off
    // in mid-fall.
    Clip hit = Clip(kFallSeconds)
                   .Offset(model, {{0, Vec3(0)}, {0.15f, {0, 0.3f, 0}}, {kFallSeconds, kFallen}})
                   .Turn(model, {{0, Vec3(0)}, {kFallSeconds, {40, 0, 600}}})
                   .Scale(model, {{0, 1.0f}, {0.12f, 1.25f}, {kFallSeconds, 0.15f}})
                   .Event(kFallSeconds, [&wing] { wing.KillDuckWithAnimEvent(); });
    return node.Add<Animator>().AddState("Fly", std::move(fly)).AddTriggeredState(WingBehaviour::kHit, std::move(hit));
}

WingBehaviour& AddWing(Node& flock, Node& root, bool isBonus)
{
    Node& node = flock.AddChild(isBonus ? "BonusWing" : "Wing", {.Scale = Vec3(kWingScale)})
                     .SetTag(ArrowBehaviour::kWingTag)
                     .SetActive(false);
    auto& body = node.Add<RigidBody>();
    body.IsKinematic = true;
    body.UsesGravity = false;
    auto& box = node.Add<BoxCollider>(kWingBox, kWingBoxCenter);
    // A trigger reports the arrow without pushing it back.
    box.IsTrigger = true;

    Node& model = node.AddChild("Model");
    AddModel(model, "Core", WingCoreMesh(isBonus), {}, {.Outline = art::kFigureOutline, .CastsShadow = false});
    art::Wings& wings = art::AddWings(model, art::WingStyle::Bat, art::Detail::Crowd);
    wings.Effort = 1;
    wings.Node().SetLocalPosition({0, 0.1f, 0.05f});
    const Color glow = isBonus ? art::colors::kGold : art::colors::kPink;
    art::AddGlow(model, {0, 0.1f, 0.3f}, 3.2f, glow.WithAlpha(0.55f));
    if (isBonus) {
        art::AddEffect(model, Effect::SparkleTrail);
    }

    // Added before the clips are made, because the hit clip's event keeps a reference to it.
    auto& wing = node.Add<WingBehaviour>();
    wing.IsBonusWing = isBonus;
    wing.Collider = box;
    wing.WingAnimator = AddFlight(node, model, wing);
    // The effects go on the root, not on the wing, so they stay where it was hit and don't fall
    // with the model or vanish with the node.
    wing.WingDown.Add(&wing, [&root, &node, isBonus](bool /*isBonus*/) {
        const Vec3 where = node.Position();
        art::PlayEffect(root, Effect::Hit, where, {.Scale = 1.3f});
        art::PlayEffect(root, Effect::Sparkles, where, {.Tint = isBonus ? art::colors::kGold : art::colors::kLilac});
        art::PlayEffect(root, Effect::Puff, where, {.Scale = 0.8f, .Tint = art::colors::kViolet});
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
        // The spawner keeps the wings in the layout's order; true in the layout makes a bonus
        // wing.
        spawner.Wings.emplace_back(AddWing(flock, root, isBonus));
    }
    manager.Spawner = spawner;
    AddBackstop(root);
}

}  // namespace game::demon_wing_shoot
