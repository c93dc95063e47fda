#include <algorithm>

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/blend_shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/effects/pictures.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/marble.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/demon_wing_shoot/rules/arrow_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/demon_wing_shoot_mini_game_manager.h"
#include "game/minigames/demon_wing_shoot/rules/indicator_target_controller.h"
#include "game/minigames/demon_wing_shoot/rules/ui_input_event_handler_demon_wing_shoot.h"
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"
#include "game/minigames/demon_wing_shoot/rules/wing_cannon_controller.h"
#include "game/minigames/demon_wing_shoot/rules/wing_spawner.h"
#include "game/minigames/demon_wing_shoot/scene/pieces.h"
#include "game/minigames/demon_wing_shoot/scene/range_meshes.h"

namespace game::demon_wing_shoot {
namespace {

using namespace engine;
using art::Effect;
using art::Move;

/// The spawn point's place at rest; loading brings it back to the drawn place with the string.
constexpr Vec3 kSpawnPointAtRest{0, 0, 0.6f};
/// The arrow's node is the spawn point's; its nock lies on the string.
constexpr float kNockBehind = 0.66f;
constexpr Vec3 kArrowCatcher{0.15f, 0.15f, 1.3f};
/// The laser starts at the arrow's tip, and reaches past the lane at every aim the bow allows.
constexpr float kLaserLength = 15;
constexpr float kLaserWidth = 0.1f;
constexpr float kBeamLength = 10.5f;
constexpr float kCrosshairSize = 0.9f;
constexpr float kArcherScale = 0.95f;
/// Side on to the lane, as archers stand, which shows the face in profile.
constexpr float kArcherYaw = 72;
constexpr float kArcherWingScale = 0.6f;
constexpr float kDaisRadius = 1.2f;
constexpr float kCloudRadius = 1.7f;
/// The archer turns this share of the bow's yaw, so that it faces where it shoots.
constexpr float kArcherFollows = 0.5f;
constexpr float kCheeringYaw = 160;
/// The share of the way to its heading that the archer turns in a second.
constexpr float kTurnRate = 6;

/// The string snaps most of the way forward at once, and slows as it straightens.
Curve ReleaseCurve()
{
    return Curve({{0, 0}, {0.25f, 0.8f}, {1, 1}});
}

/// Turns the archer with the bow, and makes it flinch at a miss and nod at a hit.
class ArcherReactions : public Component {
public:
    ArcherReactions(art::Figure& archer, WingCannonController& bow) : _archer(archer), _bow(bow) {}

    void OnHit() { _archer->Play(Move::Nod); }

    void OnMiss(Vec3 where)
    {
        _archer->Play(Move::Flinch);
        art::PlayEffect(*Node().Parent(), Effect::Puff, where, {.Scale = 1.4f});
    }

private:
    void OnLateUpdate() override
    {
        // At the win the archer turns round to cheer at the player.
        const float bowYaw = Wrap(_bow->Node().LocalEuler().y + 180, 360) - 180;
        const float goal = _bow->InputDisabled ? kCheeringYaw : kArcherYaw + bowYaw * kArcherFollows;
        _yaw = Lerp(_yaw, goal, std::min(Time::Delta() * kTurnRate, 1.0f));
        _archer->Node().SetLocalEuler({0, _yaw, 0});
    }

    Ref<art::Figure> _archer;
    Ref<WingCannonController> _bow;
    float _yaw = kArcherYaw;
};

Clip ArrowClip(Node& model, Vec3 from, Vec3 to, float seconds)
{
    return std::move(Clip(seconds).Scale(model, {{0, from}, {seconds, to}}));
}

ArrowBehaviour& AddArrow(Node& quiver, Node& spawnPoint, WingCannonController& bow)
{
    Node& node = quiver.AddChild("Arrow").SetActive(false);
    node.Add<BoxCollider>(kArrowCatcher, Vec3(0, 0, kArrowLength - kNockBehind - kArrowCatcher.z / 2)).IsTrigger = true;
    Node& model = AddModel(node, "Model", ArrowMesh(), {.Position = {0, 0, -kNockBehind}},
                           {.Outline = art::kFigureOutline, .CastsShadow = false});
    art::AddGlow(model, {0, 0, kArrowLength}, 0.35f, art::colors::kPaleGold.WithAlpha(0.7f));

    auto& arrow = node.Add<ArrowBehaviour>();
    arrow.HarpTransform = spawnPoint;
    arrow.InitialParent = quiver;
    arrow.LoveArrowAnim =
        node.Add<Animator>()
            .AddState(ArrowBehaviour::kRest, Clip())
            .AddTriggeredState(ArrowBehaviour::kFire, ArrowClip(model, {0.8f, 0.8f, 1.5f}, Vec3(1), 0.2f))
            .AddTriggeredState(ArrowBehaviour::kHit, ArrowClip(model, Vec3(1), Vec3(0), 0.25f));

    Node& laserNode = node.AddChild("Laser", {.Position = {0, 0, kArrowLength - kNockBehind}}).SetActive(false);
    laserNode.Add<BoxCollider>(Vec3(kLaserWidth, kLaserWidth, kLaserLength), Vec3(0, 0, kLaserLength / 2)).IsTrigger =
        true;
    auto& laser = laserNode.Add<WingShootLaserBehaviour>();
    laser.Cannon = bow;
    const Material beam{.CastsShadow = false};
    laser.YellowLaser = AddModel(laserNode, "YellowLaser", LaserMesh(art::colors::kLemon, kBeamLength), {}, beam);
    laser.GreenLaser = AddModel(laserNode, "GreenLaser", LaserMesh(art::colors::kLeaf, kBeamLength), {}, beam);
    art::AddGlow(*laser.GreenLaser, {0, 0, 0.1f}, 0.5f, art::colors::kLeaf.WithAlpha(0.8f));
    arrow.Laser = laser;
    return arrow;
}

WingCannonController& AddBow(Node& root, InputEventHandler& surface, const RangeLayout& layout)
{
    Node& node = root.AddChild("Bow", {.Position = kBowPlace});
    AddModel(node, "Limbs", BowMesh(), {}, {.Outline = art::kFigureOutline});
    Node& string = node.AddChild("String");
    auto& drawn = string.Add<BlendShapeRenderer>(StringShape(false), StringShape(true));
    drawn.Material.CastsShadow = false;

    auto& bow = node.Add<WingCannonController>();
    bow.InputManager = surface.Node().Add<PigWashInputManager>();
    surface.Node().Add<UIInputEventHandlerDemonWingShoot>();
    bow.ArrowSpawnPoint = node.AddChild("ArrowSpawnPoint", {.Position = kSpawnPointAtRest});
    bow.Mesh = drawn;
    bow.HarpCurve = ReleaseCurve();
    Node& quiver = root.AddChild("Arrows");
    for (int i = 0; i < layout.ArrowCount; ++i) {
        bow.Arrows.emplace_back(AddArrow(quiver, *bow.ArrowSpawnPoint, bow));
    }
    return bow;
}

void AddCrosshair(Node& root, WingCannonController& bow)
{
    Node& node = root.AddChild("Crosshair");
    auto& sprite = node.Add<SpriteRenderer>();
    sprite.Picture = art::pictures::Ring();
    sprite.Size = Vec2(kCrosshairSize);
    auto& crosshair = node.Add<IndicatorTargetController>();
    crosshair.CrossHair = sprite;
    crosshair.RedCross = art::colors::kCoral.WithAlpha(0.8f);
    crosshair.GreenCross = art::colors::kLeaf;
    crosshair.CrosshairFollowTransform =
        bow.Node().AddChild("AimOnTheLane", {.Position = {0, 0, kLaneZ - kBowPlace.z}});
}

}  // namespace

void AddArcher(Node& root, DemonWingShootMiniGameManager& manager, const RangeLayout& layout)
{
    // A saturated ground for the white archer, sunk so that its top is the archer's floor.
    art::AddCloudPlatform(root, kArcherPlace - kUp * art::kDaisHeight, kCloudRadius);
    art::AddDais(root, kArcherPlace - kUp * art::kDaisHeight, kDaisRadius);
    art::Figure& archer = art::AddFigure(
        root, art::AngelLook(), {.Position = kArcherPlace, .Euler = {0, kArcherYaw, 0}, .Scale = Vec3(kArcherScale)});
    // Folded small, so that they do not hide the bow from the camera behind.
    archer.Node().FindInChildren<art::Wings>(Search::IncludeInactive)->Node().SetLocalScale(kArcherWingScale);
    archer.On("Idle", Move::Hold);
    Clip cheer = archer.MakeClip(Move::Cheer);
    cheer.Event(0, [&root, &archer] {
        art::PlayEffect(root, Effect::Confetti, archer.Node().Position() + kUp * art::kFigureHeight);
    });
    archer.Animator->AddTriggeredState(DemonWingShootMiniGameManager::kLevelCompleted, std::move(cheer));
    manager.LevelEndAnimator = archer.Animator;

    WingCannonController& bow = AddBow(root, AddInputSurface(manager.Canvas->Node()), layout);
    manager.Player = bow;
    auto& reactions = root.AddChild("Reactions").Add<ArcherReactions>(archer, bow);
    for (const Ref<ArrowBehaviour>& arrow : bow.Arrows) {
        arrow->WingMissed.Add(&reactions, [&reactions, arrow] { reactions.OnMiss(arrow->Node().Position()); });
    }
    for (const Ref<WingBehaviour>& wing : manager.Spawner->Wings) {
        wing->WingDown.Add(&reactions, [&reactions](bool /*isBonus*/) { reactions.OnHit(); });
    }
    AddCrosshair(root, bow);
}

}  // namespace game::demon_wing_shoot
