/*
 * Builds one course from its layout: trails of souls and coins, obstacles, and the finish with its
 * camera place. A pickup or obstacle is a node with the collider, animator and trigger component,
 * and a child for its looks, so that clips can move and shrink the looks without touching the
 * collider. OnceBehind compares each of them with the flier and clears away what has been left
 * behind. The clips and callbacks hold plain references to these nodes, so they rely on the
 * level's nodes living as long as they do.
 */
#include <functional>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/sky.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/shared/effect_on_enable.h"
#include "game/minigames/shared/onlooker.h"
#include "game/minigames/soul_transporter/rules/triggers.h"
#include "game/minigames/soul_transporter/scene/pieces.h"

namespace game::soul_transporter {
namespace {

using namespace engine;
using enum ObstacleKind;

constexpr float kSoulScale = 0.78f;
/// Generous: it is hard to judge from behind whether a soul is in reach.
constexpr float kSoulReach = 0.75f;
constexpr float kSoulBobSeconds = 1.6f;
constexpr float kTakeSeconds = 0.3f;
constexpr Vec3 kCoinReach{1.1f, 1.6f, 0.8f};
constexpr float kCoinScale = 1.2f;
constexpr float kSpinSeconds = 1.1f;
constexpr float kObstacleVanishSeconds = 0.25f;
/// An obstacle this far behind the flier gives way, before it can block the camera's view.
constexpr float kPassedDistance = 0.6f;
/// Pickups left behind go sooner.
constexpr float kLeftBehindDistance = 0.3f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kBatSweepSeconds = 1.7f;
constexpr Vec3 kFinishBox{12, 8, 1};
/// From where the souls are watched going up.
constexpr art::Shot kFinishShot{
    .Target = {0, kFlightHeight + 1.6f, 1}, .Distance = 10.5f, .Pitch = 6, .FieldOfView = 48};

/// Acts once the flier is beyond its node: an obstacle is passed, and a soul left behind fades before it can fill the
/// camera's view.
class OnceBehind : public Component {
public:
    OnceBehind(engine::Node& flier, float distance, std::function<void()> action)
        : _flier(flier), _distance(distance), _action(std::move(action))
    {
    }

private:
    void OnUpdate() override
    {
        // The flight runs towards growing z. With a distance of 0.6, an obstacle at z = 20 acts
        // once the flier is beyond 20.6.
        if (_flier->Position().z > Node().Position().z + _distance) {
            // Goes off before the action, so the action runs once and not again in the next frame.
            SetEnabled(false);
            _action();
        }
    }

    Ref<engine::Node> _flier;
    float _distance = 0;
    std::function<void()> _action;
};

/// A pickup left behind is no obstacle, and shrinks away before it can pass the camera.
void FadeOnceBehind(Node& node, Node& looks, Node& flier)
{
    // Only the looks shrink; the node and its collider stay as they are.
    node.Add<OnceBehind>(flier, kLeftBehindDistance,
                         [&looks] { Tween::Scale(looks, Vec3(0), kFadeSeconds).Eased(Ease::InQuad); });
}

void AddSoul(Node& level, Vec3 place, int index, SoulTransporterLevel& course, Node& flier)
{
    Node& node = level.AddChild("Soul", {.Position = place});
    Node& looks = node.AddChild("Looks");
    art::Figure& soul = AddGlowingSoul(
        looks, index, {.Position = -kUp * 0.55f, .Euler = art::kFacingCamera, .Scale = Vec3(kSoulScale)});
    soul.On("Idle", art::Move::Pray);
    AddOnlooker(soul, art::Move::Greet);

    // The bob begins and ends at no offset, so the loop joins without a jump. ObjectToStack::Init
    // gives each animator its own speed, which keeps neighbours out of step.
    Clip waiting(kSoulBobSeconds);
    waiting.Offset(looks, {{0, {}}, {kSoulBobSeconds / 2, {0, 0.22f, 0}}, {kSoulBobSeconds, {}}});
    // The sparkles belong to the level and not to the looks, which shrink to nothing in the same
    // clip and would take the sparkles with them.
    const auto shine = [&level, &node] {
        art::PlayEffect(level, art::Effect::Sparkles, node.Position() + kUp * 0.3f, {.Tint = kSoulLight});
    };
    // The soul swells to 1.25 by 0.1 s and is gone by 0.3 s, while it drifts up and back against
    // the flight, as if drawn to the passing flier.
    Clip taken(kTakeSeconds);
    taken.Offset(looks, {{0, {}}, {kTakeSeconds, {0, 0.6f, -1.6f}, Ease::InQuad}})
        .Scale(looks, Keys<float>{{0, 1}, {kTakeSeconds / 3, 1.25f}, {kTakeSeconds, 0}})
        .Event(0, shine);

    auto& pickup = node.Add<ObjectToStack>();
    auto& reach = node.Add<SphereCollider>(kSoulReach);
    reach.IsTrigger = true;
    pickup.Collider = reach;
    pickup.Animator = node.Add<Animator>().AddState("Waiting", waiting.Loop()).AddTriggeredState("Collect", taken);
    // The controller's Init goes through this list to set the bobbing pace; a soul missing from it
    // would bob at the animator's own speed.
    course.Collectables.emplace_back(pickup);
    FadeOnceBehind(node, looks, flier);
}

void AddCoin(Node& level, Vec3 place, Node& flier)
{
    Node& node = level.AddChild("Coin", {.Position = place});
    Node& prize = node.AddChild("Prize");
    art::AddGlow(prize, kForward * 0.3f, 1.7f, art::colors::kRuby.WithAlpha(0.45f));
    Node& gem = art::AddMoney(prize, art::Money::Gem, {.Scale = Vec3(kCoinScale)});
    // The delay depends on the place along the course, so the gems of a trail do not turn in step.
    // At z = 21 it is 3 wrapped into 1.1, which is 0.8 s.
    Tween::RotateAround(gem, kUp, 360, kSpinSeconds).Loop().Delayed(Wrap(place.z / 7, kSpinSeconds));

    const auto burst = [&level, &node] {
        art::PlayEffect(level, art::Effect::Sparkles, node.Position(), {.Scale = 0.8f, .Tint = art::colors::kRuby});
    };
    // Left empty on purpose: the tween above turns the gem, and this state only gives the animator
    // somewhere to rest until "Collected".
    Clip spinning(kSpinSeconds);
    Clip collected(kTakeSeconds);
    // Moves and scales the prize, the gem's parent, so it does not disturb the tween that is
    // turning the gem.
    collected.Offset(prize, {{0, {}}, {kTakeSeconds, {0, 1.3f, 0.6f}, Ease::OutQuad}})
        .Scale(prize, Keys<float>{{0, 1}, {kTakeSeconds / 3, 1.5f}, {kTakeSeconds, 0}})
        .Event(0, burst);

    auto& coin = node.Add<CoinTrigger>();
    auto& box = node.Add<BoxCollider>(kCoinReach);
    box.IsTrigger = true;
    coin.Collider = box;
    coin.Animator = node.Add<Animator>().AddState("Spinning", spinning).AddTriggeredState("Collected", collected);
    FadeOnceBehind(node, prize, flier);
}

/// Bone spikes that bristle out of a crag all round, from its foot to its top.
MeshData BuildSpikes()
{
    constexpr int kSpikes = 9;
    MeshData spikes;
    for (int i = 0; i < kSpikes; ++i) {
        // Each spike stands 137.5 degrees, the golden angle, further round than the last, which
        // spreads them without lining any two up.
        const float turn = static_cast<float>(i) * 137.5f;
        const Vec3 out{CosDegrees(turn), 0, SinDegrees(turn)};
        // Nine spikes climb in steps of 0.26, from -1.9 at the foot to 0.18 at the top.
        const float height = -1.9f + 0.26f * static_cast<float>(i);
        const Vec3 foot = out * 0.35f + kUp * height;
        // A spike starts 0.35 from the axis, thins from 0.2 to 0.02 and bends upwards, with its
        // tip 1.4 out.
        spikes.Add(shapes::Tube(shapes::Bend({foot, 0.2f}, {foot + out * 0.5f + kUp * 0.12f, 0.14f},
                                             {foot + out * 1.05f + kUp * 0.35f, 0.02f}),
                                art::surfaces::kBone, 6, 6));
    }
    return spikes;
}

MeshData BuildBat()
{
    MeshData bat = shapes::Ellipsoid({0.42f, 0.38f, 0.36f}, art::surfaces::kDarkBasalt, 12);
    // A mirrored part is given for the side where x is above 0 and is added on both. The wings are
    // not in this mesh; DressObstacle hangs them on the body.
    bat.AddMirrored(shapes::Cone(0.12f, 0.3f, art::surfaces::kDarkBasalt, 6), {{0.2f, 0.34f, 0}, {0, 0, -15}});
    bat.AddMirrored(shapes::Ellipsoid({0.1f, 0.07f, 0.05f}, art::Glowing(art::colors::kLavaYellow), 8),
                    {{0.14f, 0.08f, 0.33f}, {0, 0, 20}});
    return bat.Add(shapes::Cone(0.05f, 0.12f, art::surfaces::kBone, 5), {{0, -0.14f, 0.34f}, {180, 0, 0}});
}

/// Fills the obstacle's looks, and gives its collider, centred on the flight's height.
Collider& DressObstacle(Node& node, Node& looks, const Obstacle& obstacle)
{
    // The node sits at the flight's height, so parts placed by the lava or the ground subtract
    // kFlightHeight first. The colliders are centred on the node and need no such shift.
    switch (obstacle.Kind) {
        case FireColumn: {
            art::AddRockIsle(looks, {0, art::kLavaLevel - kFlightHeight + 0.35f, 0}, 0.55f,
                             static_cast<int>(obstacle.Z));
            art::AddEffect(looks, art::Effect::Fire, {0, -kFlightHeight + 0.1f, 0}, {.Scale = 1.9f});
            art::AddGlow(looks, {0, 0, 0}, 3.6f, art::colors::kLavaOrange.WithAlpha(0.6f));
            return node.Add<BoxCollider>(Vec3(1, 3, 0.9f));
        }
        case SpikedRock: {
            Node& rock = art::AddRock(looks, {0, 0.45f, 0}, 0.6f, static_cast<int>(obstacle.Z));
            AddModel(rock, "Spikes", Mesh::Named("spiked rock spikes", BuildSpikes));
            art::AddGlow(looks, kForward * -0.8f, 3, art::colors::kLavaRed.WithAlpha(0.45f));
            return node.Add<BoxCollider>(Vec3(1.2f, 4, 1.1f));
        }
        case Bat: {
            Node& body = AddModel(looks, "Bat", Mesh::Named("bat", BuildBat), {.Scale = Vec3(1.5f)},
                                  {.Outline = art::kFigureOutline});
            art::AddWings(body.AddChild("Back", {{0, 0.1f, -0.25f}, {}, Vec3(0.5f)}), art::WingStyle::Bat,
                          art::Detail::Crowd)
                .Effort = 1;
            art::AddGlow(looks, kForward * 0.3f, 1.6f, art::colors::kViolet.WithAlpha(0.5f));
            if (obstacle.Sweep > 0) {
                // The sweep starts at its left end and swings about the layout's X: with X = 1 and
                // Sweep = 2 the bat goes from -1 to 3 in 1.7 s and back. The node itself moves, so
                // the collider goes along with the looks. A Sweep of 0 leaves the bat in place.
                node.SetPosition(node.Position() - kRight * obstacle.Sweep);
                Tween::MoveX(node, obstacle.X + obstacle.Sweep, kBatSweepSeconds).Eased(Ease::InOutSine).PingPong();
            }
            Tween::RotateAroundLocal(body, kForward, 14, 0.6f).Eased(Ease::Shake).Loop();
            return node.Add<SphereCollider>(0.6f);
        }
    }
    // Each kind returns from its own case, so only a value outside the enum gets here. There is no
    // collider to give back for it.
    throw std::logic_error("An obstacle of no kind");
}

void AddObstacle(Node& level, const Obstacle& obstacle, Node& flier)
{
    Node& node = level.AddChild("Obstacle", {.Position = {obstacle.X, kFlightHeight, obstacle.Z}});
    Node& looks = node.AddChild("Looks");
    Collider& collider = DressObstacle(node, looks, obstacle);
    // Set here for all kinds at once: the flier is told of the contact and flies on through,
    // instead of being stopped by it.
    collider.IsTrigger = true;

    // Squashed, not swollen, so that a tall one stays below the picture's top; and gone before the camera is near.
    constexpr float kHitSeconds = 0.3f;
    constexpr float kSquashSeconds = 0.08f;
    // An empty resting state, which the animator holds until "Hit" or "Pass" comes.
    Clip still;
    Clip hit(kHitSeconds);
    hit.Scale(looks, Keys<Vec3>{{0, Vec3(1)},
                                {kSquashSeconds, {1.2f, 0.8f, 1.2f}, Ease::OutQuad},
                                {kHitSeconds, Vec3(0), Ease::InQuad}});
    Clip passed(kObstacleVanishSeconds);
    passed.Scale(looks, Keys<float>{{0, 1}, {kObstacleVanishSeconds, 0, Ease::InQuad}});
    // Flames already in the air would go on burning where the column was, down past the camera.
    const auto douse = [&looks](bool now) {
        for (const auto& flames : looks.FindAllInChildren<ParticleSystem>()) {
            // Stop ends the supply of new flames while the looks are shrinking, and Clear removes
            // those still in the air once they are gone. Where there is no particle system the
            // list is empty, so all kinds can share these clips.
            now ? flames->Clear() : flames->Stop();
        }
    };
    // The events keep copies of douse, because the local one is gone when this function returns.
    hit.Event(0, [douse] { douse(false); }).Event(kHitSeconds, [douse] { douse(true); });
    passed.Event(0, [douse] { douse(false); }).Event(kObstacleVanishSeconds, [douse] { douse(true); });

    auto& trigger = node.Add<ObstacleTrigger>();
    trigger.Collider = collider;
    trigger.HitParticle = AddEffectOnEnable(level, art::Effect::FireBurst, node.Position(), {.Scale = 1.1f});
    // The state names must match the triggers that ObstacleTrigger sends, "Hit" and "Pass".
    trigger.Animator =
        node.Add<Animator>().AddState("Still", still).AddTriggeredState("Hit", hit).AddTriggeredState("Pass", passed);
    // Also runs for an obstacle that was hit; Pass checks for that itself and then does nothing.
    node.Add<OnceBehind>(flier, kPassedDistance, [&trigger] { trigger.Pass(); });
}

/// Calls `place(position, index)` for each pickup of a trail.
template <class Place>
void AlongTrail(const Trail& trail, Place place)
{
    for (int i = 0; i < trail.Count; ++i) {
        // Spreads the pickups evenly from FromX to ToX, both ends included: five from -2 to 2
        // stand at -2, -1, 0, 1 and 2. A single one stays at FromX, which also avoids dividing by
        // zero.
        const float share = trail.Count > 1 ? static_cast<float>(i) / static_cast<float>(trail.Count - 1) : 0;
        place(
            Vec3(Lerp(trail.FromX, trail.ToX, share), kFlightHeight, trail.Z + kPickupSpacing * static_cast<float>(i)),
            i);
    }
}

}  // namespace

// Shared by the souls over the course and those in the seats, so a soul looks the same before and
// after it is taken. The glow hangs on the figure's node and so follows its scale, down to the
// small size of a seat.
art::Figure& AddGlowingSoul(Node& parent, int look, const Pose& pose)
{
    art::Figure& soul = art::AddFigure(parent, art::SoulLook(look), pose, art::Detail::Crowd);
    soul.SetFlash(kSoulLight.WithAlpha(0.45f));
    soul.Mood = art::Expression::Happy;
    art::AddGlow(soul.Node(), {0, 1, -0.4f}, 3.4f, kSoulLight.WithAlpha(0.55f));
    return soul;
}

SoulTransporterLevel& BuildCourse(Node& root, const CourseLayout& layout, CharacterBehaviour& flier)
{
    auto& course = root.Add<SoulTransporterLevel>();
    course.CharacterSpeed = layout.CharacterSpeed;
    // Counts on through all the trails, so a new trail carries on with the next look instead of
    // starting again from the first. The trail's own index is ignored for that reason.
    int souls = 0;
    for (const Trail& trail : layout.Souls) {
        AlongTrail(trail, [&](Vec3 place, int) { AddSoul(root, place, souls++, course, flier.Node()); });
    }
    for (const Trail& trail : layout.Coins) {
        AlongTrail(trail, [&](Vec3 place, int) { AddCoin(root, place, flier.Node()); });
    }
    for (const Obstacle& obstacle : layout.Obstacles) {
        AddObstacle(root, obstacle, flier.Node());
    }

    Node& finish = root.AddChild("Finish", {.Position = {0, kFlightHeight, layout.FinishZ}});
    finish.Add<FinishTrigger>();
    // One unit deep: with FinishZ = 100 it reaches from 99.5 to 100.5, and the flier's radius of
    // 0.5 touches it at about z = 99.
    finish.Add<BoxCollider>(kFinishBox).IsTrigger = true;
    course.FinishAnimator = AddLanding(root, layout.FinishZ);
    art::Shot shot = kFinishShot;
    // kFinishShot is written for a landing at z = 0, so a copy is moved along to this one: with
    // FinishZ = 100 the target goes from z = 1 to 101.
    shot.Target.z += layout.FinishZ;
    course.CameraFinishPosition = root.AddChild("CameraFinishPosition", shot.ToPose());
    return course;
}

}  // namespace game::soul_transporter
